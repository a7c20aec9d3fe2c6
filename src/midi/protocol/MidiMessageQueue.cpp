#include "midi/protocol/MidiMessageQueue.h"

namespace midi
{

void MidiMessageQueue::Push(const CQJEMidiMessage& message)
{
    {
        const juce::ScopedLock scopedLock(lock);
        if (messages.size() >= static_cast<size_t>(maximumCount))
            messages.pop_front();
        messages.push_back(message);
        count.store(static_cast<int>(messages.size()));
    }
    arrived.signal();
}

bool MidiMessageQueue::Pop(CQJEMidiMessage& message)
{
    const juce::ScopedLock scopedLock(lock);
    if (messages.empty())
        return false;
    message = messages.front();
    messages.pop_front();
    count.store(static_cast<int>(messages.size()));
    return true;
}

bool MidiMessageQueue::WaitForMessage(int timeoutMilliseconds)
{
    if (count.load() > 0)
        return true;
    arrived.waitFor(timeoutMilliseconds);
    return count.load() > 0;
}

} // namespace midi
