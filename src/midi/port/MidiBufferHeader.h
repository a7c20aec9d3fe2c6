#pragma once

#include <cstdint>

namespace midi
{

// Results of the MIDI service's calls; anything but midiNoError is a refusal.
enum MidiServiceResult : int
{
    midiNoError = 0,
    midiError = 1,
    midiBadDeviceId = 2,
    midiInvalidHandle = 5,
    midiInvalidParameter = 11,
    midiUnprepared = 64,
    midiStillPlaying = 65,
};

// A block of bytes handed to the MIDI service: an input buffer to fill or a long
// message to send. The owner keeps the header and its data alive until the service
// has given it back (input) or reported it done (output).
struct MidiBufferHeader
{
    uint8_t* data = nullptr;
    int bufferLength = 0;
    int bytesRecorded = 0;
    bool prepared = false;
    bool done = false;
    bool queued = false;
};

// Both directions accept any header with a data block.
inline int prepareBufferHeader(MidiBufferHeader& header)
{
    if (header.data == nullptr || header.bufferLength <= 0)
        return midiInvalidParameter;
    header.prepared = true;
    return midiNoError;
}

} // namespace midi
