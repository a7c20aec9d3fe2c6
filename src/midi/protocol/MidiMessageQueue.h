#pragma once

#include "midi/port/CQJEMidiMessage.h"
#include "midi/port/WakeSignal.h"

#include <atomic>
#include <deque>
#include <juce_core/juce_core.h>

namespace midi
{

// First-in first-out queue of received messages: the port layer's receive
// thread appends, one consumer takes from the front and may sleep until a
// message arrives.
class MidiMessageQueue
{
public:
    // More than a library receive leaves in the queue of a task that never reads it.
    static constexpr int maximumCount = 256;

    // Beyond the maximum the oldest message goes.
    void Push(const CQJEMidiMessage& message);
    // False when the queue is empty.
    bool Pop(CQJEMidiMessage& message);
    int Count() const { return count.load(); }

    // Sleeps until the queue holds a message or the time has passed; true when a
    // message is waiting.
    bool WaitForMessage(int timeoutMilliseconds);

private:
    juce::CriticalSection lock;
    std::deque<CQJEMidiMessage> messages;
    std::atomic<int> count{0};
    WakeSignal arrived;
};

} // namespace midi
