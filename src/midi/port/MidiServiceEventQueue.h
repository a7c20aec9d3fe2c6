#pragma once

#include "midi/port/WakeSignal.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace midi
{

class MidiInputPort;
class MidiOutputPort;
struct MidiBufferHeader;

// One event of the MIDI service for the thread that owns the queue.
struct MidiServiceEvent
{
    enum class Kind
    {
        inputData,     // a short message, packed status | data1 << 8 | data2 << 16
        inputLongData, // an input buffer came back, filled or emptied by a reset
        outputDone,    // a long message has been sent
        quit,          // the owner's own stop request
    };

    Kind kind = Kind::quit;
    uint32_t shortMessage = 0;
    MidiBufferHeader* header = nullptr;
    MidiInputPort* inputPort = nullptr;
    MidiOutputPort* outputPort = nullptr;
};

// The events of the ports opened for one receiver, taken one at a time in arrival order.
class MidiServiceEventQueue
{
public:
    void post(const MidiServiceEvent& event);
    // Blocks until an event is there.
    MidiServiceEvent take();

private:
    std::mutex lock;
    std::deque<MidiServiceEvent> events;
    WakeSignal arrived;
};

} // namespace midi
