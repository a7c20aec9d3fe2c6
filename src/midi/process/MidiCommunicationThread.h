#pragma once

#include "base/ListenerHolder.h"
#include "midi/process/AbandonableThread.h"
#include "midi/process/MidiCommunicationProcess.h"

#include <atomic>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace midi
{

class MidiCommunicationThreadListener
{
public:
    virtual ~MidiCommunicationThreadListener() = default;
    virtual void onThreadFinished() = 0;
};

// Runs one process; listeners hear of the end on the message thread. A run that
// cannot start or whose process throws ends with resultFailedToOpenDialog.
class MidiCommunicationThread : public AbandonableThread,
                                public base::ListenerHolder<MidiCommunicationThreadListener>,
                                public juce::AsyncUpdater
{
public:
    // A stack size of 0 is the system's default.
    explicit MidiCommunicationThread(MidiCommunicationProcess& process, size_t stackSize = 0);
    ~MidiCommunicationThread() override;

    // Starts the run. When no thread can be started the run ends at once, as any
    // run ends (result, WaitForEnd, listeners), and this is false.
    bool start();

    using base::ListenerHolder<MidiCommunicationThreadListener>::addListener;
    using base::ListenerHolder<MidiCommunicationThreadListener>::removeListener;

    void run() override;
    void handleAsyncUpdate() override;

    // Valid once the thread has finished.
    int getResult() const { return result.load(); }

    // Sleeps until the process has returned or the time is up; true when it has returned.
    bool waitForEnd(int timeoutMilliseconds) { return ended.wait(timeoutMilliseconds); }

    // Asks the process to stop and ends a send that waits for a stalled device
    // (message thread).
    void cancel();
    // Cancels and also cuts short any reply wait, for a run whose dialog is going away.
    void abandon();

private:
    void finish(int code);

    MidiCommunicationProcess& process;
    std::atomic<int> result{resultNoError};
    juce::WaitableEvent ended{true};
};

} // namespace midi
