#pragma once

#include "midi/port/MidiBufferHeader.h"
#include "midi/port/MidiDeviceBackend.h"

#include <cstdint>
#include <memory>

namespace midi
{

class MidiServiceEventQueue;

// An open MIDI output of the service. A long message is written to the device and
// its header then reported done through the owner's event queue.
class MidiOutputPort
{
public:
    MidiOutputPort(MidiServiceEventQueue& target, std::unique_ptr<MidiDeviceConnection> connection);

    int shortMessage(uint32_t packedMessage);
    int prepareHeader(MidiBufferHeader& header);
    int unprepareHeader(MidiBufferHeader& header);
    int longMessage(MidiBufferHeader& header);
    int close();
    // Ends a message that waits for the device; callable from any thread while the port is open.
    void abortSend();
    bool isAlive() const;

private:
    MidiServiceEventQueue& target;
    std::unique_ptr<MidiDeviceConnection> connection;
};

} // namespace midi
