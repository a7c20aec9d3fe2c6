#pragma once

#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiPort.h"
#include "midi/protocol/MidiCommunicationTask.h"

#include <atomic>
#include <juce_core/juce_core.h>

namespace midi
{

// A thread that talks to the synthesizer and whose reply waits can be cut
// short: once abandoned, every wait for a reply on it ends at its next check,
// so the thread ends soon even when the device never answers.
class AbandonableThread : public juce::Thread
{
public:
    using juce::Thread::Thread;

    void markAbandoned() { abandoned.store(true); }

protected:
    // Hands the thread's abandon flag to the reply waits while the thread's
    // work runs; constructed on the thread itself.
    class ScopedAbandonFlag
    {
    public:
        explicit ScopedAbandonFlag(const AbandonableThread& thread)
        {
            MidiCommunicationTask::setAbandonFlagOfThisThread(&thread.abandoned);
        }
        ~ScopedAbandonFlag() { MidiCommunicationTask::setAbandonFlagOfThisThread(nullptr); }
        JUCE_DECLARE_NON_COPYABLE(ScopedAbandonFlag)
    };

    // The thread handles the device manager's port events itself while its work runs,
    // so each reply reaches it without waking the port layer's receive thread.
    class ScopedPortEvents
    {
    public:
        explicit ScopedPortEvents(bool take = true) : taking(take ? portOfDeviceManager() : nullptr) {}
        JUCE_DECLARE_NON_COPYABLE(ScopedPortEvents)

    private:
        static MidiPort* portOfDeviceManager()
        {
            auto* manager = MidiDeviceManager::getInstanceWithoutCreating();
            return manager != nullptr ? &manager->getMidiPort() : nullptr;
        }
        MidiPort::ScopedEventTaking taking;
    };

private:
    std::atomic<bool> abandoned{false};
};

} // namespace midi
