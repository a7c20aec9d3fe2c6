#pragma once

#include "midi/port/MidiBufferHeader.h"
#include "midi/port/MidiDeviceBackend.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace midi
{

class MidiServiceEventQueue;

// An open MIDI input of the service. Bytes read from the device are written into
// the buffers the owner queued, one buffer at a time, and every filled buffer is
// posted to the owner's event queue; short messages that a device delivers
// already parsed are posted as they are. A device that can be waited on is read
// by the thread that takes the owner's events.
class MidiInputPort
{
public:
    explicit MidiInputPort(MidiServiceEventQueue& target);
    ~MidiInputPort();

    // False when the owner cannot read the device.
    bool setConnection(std::unique_ptr<MidiDeviceConnection> deviceConnection);

    int prepareHeader(MidiBufferHeader& header);
    int unprepareHeader(MidiBufferHeader& header);
    int addBuffer(MidiBufferHeader& header);
    int start();
    int stop();
    // Gives every queued buffer back, empty.
    int reset();
    // Detaches the device; midiStillPlaying while buffers are queued or not yet released.
    int close();
    // The owner is done with a buffer that came back through its event queue.
    void releaseBuffer();
    // False once the device has gone away.
    bool isAlive() const;

    // Called by the device, on any thread.
    void receiveBytes(const uint8_t* bytes, size_t length);
    void receiveShortMessage(uint32_t packedMessage);
    // Called by the owner's event queue when the device it watches is readable;
    // false once the device has ended.
    bool readFromDevice();

private:
    void giveBack(MidiBufferHeader& header);

    MidiServiceEventQueue& target;
    std::mutex lock;
    std::deque<MidiBufferHeader*> queue;
    int buffersHeld = 0;
    bool started = false;
    std::unique_ptr<MidiDeviceConnection> connection;
};

} // namespace midi
