/*
 * Guards the deque with a lock and mirrors its size in an atomic, so a waiting consumer checks for
 * messages without locking; push signals the wake event only after releasing the lock.
 */
#include "midi/protocol/MidiMessageQueue.h"

namespace midi
{

void MidiMessageQueue::push(const MidiPortMessage& message)
{
    {
        const juce::ScopedLock scopedLock(lock);
        if (messages.size() >= static_cast<size_t>(maximumCount))
            messages.pop_front();
        messages.push_back(message);
        size.store(static_cast<int>(messages.size()));
    }
    arrived.signal();
}

bool MidiMessageQueue::pop(MidiPortMessage& message)
{
    const juce::ScopedLock scopedLock(lock);
    if (messages.empty())
        return false;
    message = messages.front();
    messages.pop_front();
    size.store(static_cast<int>(messages.size()));
    return true;
}

bool MidiMessageQueue::waitForMessage(int timeoutMilliseconds)
{
    if (size.load() > 0)
        return true;
    // Rechecks after waking, since a time-out and an arrival both end here.
    arrived.waitFor(timeoutMilliseconds);
    return size.load() > 0;
}

} // namespace midi
