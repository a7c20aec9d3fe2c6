#pragma once

#include <cstdint>

namespace midi
{

class MidiPort;
class MidiPortMessage;

// Receives what a MidiPort reads. Called on the thread that handles the
// port layer's events (its receive thread, or a thread that has taken them over)
// with its listener lock held: copy what is needed and return quickly, and
// never add or remove listeners from inside a call.
class MidiPortListener
{
public:
    virtual ~MidiPortListener() = default;

    // Any message other than System Exclusive.
    virtual void onShortMessage(MidiPort& source, const MidiPortMessage& message);
    // A whole System Exclusive message, 0xF0 to 0xF7.
    virtual void onSysExMessage(MidiPort& source, const MidiPortMessage& message);
    // The bytes of one input buffer that belong to a System Exclusive message.
    virtual void onSysExData(MidiPort& source, int byteCount, const uint8_t* data);
    // A long message went out (only for buffers whose done flag was still clear).
    virtual void onLongMessageSent(MidiPort& source, int length);
    virtual void onIdle();
};

} // namespace midi
