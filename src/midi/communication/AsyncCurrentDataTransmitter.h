#pragma once

#include "midi/device/MidiDeviceManager.h"
#include "midi/port/MidiPort.h"
#include "midi/process/AbandonableThread.h"
#include "midi/process/MidiCommunicationProcess.h"

#include <condition_variable>
#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <mutex>

namespace midi
{

// Sends the latest record handed to it into the synthesizer's edit buffer on
// its own thread, without a dialog. A burst of requests is one send in progress
// plus one send of the latest record; the thread runs only while something is
// pending. Failures are silent: the next request sends again.
template <typename Record, typename Process>
class AsyncCurrentDataTransmitter : public AbandonableThread, public juce::AsyncUpdater
{
public:
    explicit AsyncCurrentDataTransmitter(const char* threadName) : AbandonableThread(threadName) {}

    // At shut-down a send in progress is not waited for: its reply waits end at
    // once and a message stuck on a stalled device is dropped, so a device that
    // does not answer never holds up quitting.
    ~AsyncCurrentDataTransmitter() override
    {
        markAbandoned();
        if (isActive())
            if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
                manager->getMidiPort().abortSend();
        stop();
        cancelPendingUpdate();
    }

    // Message thread. Keeps a copy as the pending record and starts the thread
    // unless it is already in its loop, where it will find the record.
    void request(const Record& record)
    {
        JUCE_ASSERT_MESSAGE_THREAD
        bool start = false;
        {
            const std::scoped_lock lock(mutex);
            pendingRecord = record;
            pending = true;
            start = !active;
            active = true;
        }
        if (start)
        {
            // A thread that has just left its loop is only returning; it must be gone before a restart.
            waitForThreadToExit(-1);
            if (!startThread())
            {
                // Nothing runs: stop() must not wait for a send that never comes.
                const std::scoped_lock lock(mutex);
                pending = false;
                active = false;
                idle.notify_all();
            }
        }
    }

    // Message thread. Drops the pending record, asks the thread to end and
    // sleeps until the send in progress, if any, has finished.
    void stop()
    {
        JUCE_ASSERT_MESSAGE_THREAD
        {
            std::unique_lock lock(mutex);
            pending = false;
            signalThreadShouldExit();
            idle.wait(lock, [this] { return !active; });
        }
        waitForThreadToExit(-1);
    }

    bool isActive() const
    {
        const std::scoped_lock lock(mutex);
        return active;
    }

    // Failures are not shown.
    void handleAsyncUpdate() override {}

private:
    void run() override
    {
        const ScopedAbandonFlag abandonFlag(*this);
        const ScopedPortEvents portEvents;
        for (;;)
        {
            {
                // The end is decided under the lock, so a request that finds the
                // thread still active is always picked up by this loop.
                const std::scoped_lock lock(mutex);
                if (threadShouldExit() || !pending)
                {
                    active = false;
                    idle.notify_all();
                    return;
                }
                pending = false;
                recordBeingSent = pendingRecord;
            }
            process.setThread(this);
            if (process.execute() != resultNoError)
                triggerAsyncUpdate();
            process.setThread(nullptr);
        }
    }

    mutable std::mutex mutex;
    std::condition_variable idle;
    bool pending = false;
    // True from the request that starts the thread until its loop ends.
    bool active = false;
    Record pendingRecord;
    Record recordBeingSent;
    // Reads recordBeingSent; kept for the transmitter's life so that its
    // asynchronous updates are only ever cancelled on the message thread.
    Process process{recordBeingSent};
};

} // namespace midi
