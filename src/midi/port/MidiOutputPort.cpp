/*
 * Sends MIDI to an open device connection. Short messages are unpacked from a word and sent at
 * once, and long messages are sent from their header's block. A long message that went out is
 * followed by an output-done event carrying its header, which the owner handles on its event
 * thread.
 */
#include "midi/port/MidiOutputPort.h"

#include "midi/port/MidiMessageLength.h"
#include "midi/port/MidiServiceEventQueue.h"

namespace midi
{

MidiOutputPort::MidiOutputPort(MidiServiceEventQueue& eventTarget,
                               std::unique_ptr<MidiDeviceConnection> deviceConnection)
    : target(eventTarget), connection(std::move(deviceConnection))
{
}

int MidiOutputPort::shortMessage(uint32_t packedMessage)
{
    if (connection == nullptr)
        return midiInvalidHandle;
    // The status is the low byte: 0x00403C90 gives 0x90, 0x3C, 0x40, and status 0x90 sends all
    // three, while a status 0xC5 would send only two.
    const uint8_t bytes[3] = {static_cast<uint8_t>(packedMessage), static_cast<uint8_t>(packedMessage >> 8),
                              static_cast<uint8_t>(packedMessage >> 16)};
    if ((bytes[0] & 0x80) == 0)
        return midiInvalidParameter;
    return connection->send(bytes, static_cast<size_t>(messageLengthForStatus(bytes[0]))) ? midiNoError
                                                                                          : midiError;
}

int MidiOutputPort::prepareHeader(MidiBufferHeader& header)
{
    return prepareBufferHeader(header);
}

int MidiOutputPort::unprepareHeader(MidiBufferHeader& header)
{
    header.prepared = false;
    return midiNoError;
}

int MidiOutputPort::longMessage(MidiBufferHeader& header)
{
    if (connection == nullptr)
        return midiInvalidHandle;
    if (!header.prepared)
        return midiUnprepared;
    // When a send is refused no event is posted, so the caller still owns the header.
    if (!connection->send(header.data, static_cast<size_t>(header.bufferLength)))
        return midiError;
    MidiServiceEvent event;
    event.kind = MidiServiceEvent::Kind::outputDone;
    event.header = &header;
    event.outputPort = this;
    // Only the buffer's release waits for it, and a reply usually wakes the receiver first.
    target.postLate(event);
    return midiNoError;
}

void MidiOutputPort::abortSend()
{
    if (connection != nullptr)
        connection->abortSend();
}

bool MidiOutputPort::isAlive() const
{
    return connection != nullptr && connection->isAlive();
}

int MidiOutputPort::close()
{
    connection.reset();
    return midiNoError;
}

} // namespace midi
