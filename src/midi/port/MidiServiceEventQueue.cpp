#include "midi/port/MidiServiceEventQueue.h"

namespace midi
{

void MidiServiceEventQueue::post(const MidiServiceEvent& event)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(event);
    }
    arrived.signal();
}

MidiServiceEvent MidiServiceEventQueue::take()
{
    for (;;)
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (!events.empty())
            {
                const auto event = events.front();
                events.pop_front();
                return event;
            }
        }
        arrived.wait();
    }
}

} // namespace midi
