#pragma once

#include "midi/MidiBufferHeader.h"
#include "midi/MidiDeviceBackend.h"

#include <cstdint>
#include <memory>

namespace midi
{

class MidiEventQueue;

// An open MIDI output of the service. A long message is written to the device and
// its header then reported done through the owner's event queue.
class MidiOutputPort
{
public:
    MidiOutputPort(MidiEventQueue& target, std::unique_ptr<MidiDeviceConnection> connection);

    int shortMessage(uint32_t packedMessage);
    int prepareHeader(MidiBufferHeader& header);
    int unprepareHeader(MidiBufferHeader& header);
    int longMessage(MidiBufferHeader& header);
    int close();

private:
    MidiEventQueue& target;
    std::unique_ptr<MidiDeviceConnection> connection;
};

} // namespace midi
