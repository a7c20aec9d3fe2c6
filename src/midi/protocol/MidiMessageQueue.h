#pragma once

#include "midi/port/MidiPortMessage.h"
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
    void push(const MidiPortMessage& message);
    // False when the queue is empty.
    bool pop(MidiPortMessage& message);
    int count() const { return size.load(); }

    // Sleeps until the queue holds a message or the time has passed; true when a
    // message is waiting.
    bool waitForMessage(int timeoutMilliseconds);

private:
    juce::CriticalSection lock;
    std::deque<MidiPortMessage> messages;
    std::atomic<int> size{0};
    WakeSignal arrived;
};

} // namespace midi
