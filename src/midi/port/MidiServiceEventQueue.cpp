#include "midi/port/MidiServiceEventQueue.h"

namespace midi
{

void MidiServiceEventQueue::post(const MidiServiceEvent& event)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
    }
    arrived.notify_one();
}

MidiServiceEvent MidiServiceEventQueue::take()
{
    std::unique_lock<std::mutex> guard(lock);
    arrived.wait(guard, [this] { return !events.empty(); });
    auto event = events.front();
    events.pop_front();
    return event;
}

} // namespace midi
