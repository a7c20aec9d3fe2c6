#pragma once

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
    // `quitNow` ends the program (the application's quit).
    explicit QuitRequest(std::function<void()> quitNow);
    ~QuitRequest() override;

    // While a modal dialog shows, brings it to the front and, when a transfer
    // runs, comes back once it has ended. Otherwise asks about unsaved changes
    // (a system request first brings the main window to the front) and quits
    // unless the user keeps them or a port scan runs. True when it quit.
    bool request(bool systemRequest);

    // A request is waiting for a transfer to end.
    bool isWaiting() const { return isTimerRunning(); }

private:
    void timerCallback() override;

    std::function<void()> quitNow;
};

} // namespace application
