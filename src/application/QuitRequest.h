#pragma once

#include "application/LibraryRecovery.h"

#include <functional>
#include <juce_events/juce_events.h>

namespace application
{

// The one way out: the close button, the Quit command and the termination
// signals all end here. A request never cuts a transfer with the synthesizer
// short and never skips the unsaved-changes question.
class QuitRequest : private juce::Timer
{
public:
    // `quitNow` ends the program (the application's quit); `endAtOnce` ends it
    // from inside whatever dialog runs, as the signal's own action would.
    QuitRequest(LibraryRecovery& recovery, std::function<void()> quitNow,
                std::function<void(int signalNumber)> endAtOnce);
    ~QuitRequest() override;

    // While a modal dialog shows, brings it to the front and, when a transfer
    // runs, comes back once it has ended. Otherwise asks about unsaved changes
    // (a system request first brings the main window to the front) and quits
    // unless the user keeps them or a port scan runs. True when it quit.
    bool request(bool systemRequest);

    // A termination signal (a log-out, Ctrl+C, the terminal closed): the unsaved
    // library is copied for recovery at once, then the question is asked as for
    // a system request as soon as no dialog, transfer or port scan is in its way,
    // so a signal that comes during another dialog is asked about after it. A
    // second signal before that question is answered ends the program after the
    // copy: a desktop that logs out kills it a few seconds later anyway.
    void signalled(int signalNumber);

    // A request is waiting for a transfer, a dialog or a port scan to end.
    bool isWaiting() const { return isTimerRunning(); }

private:
    void timerCallback() override;

    LibraryRecovery& recovery;
    std::function<void()> quitNow;
    std::function<void(int)> endAtOnce;
    bool signalUnanswered = false;
};

} // namespace application
