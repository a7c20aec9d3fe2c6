#pragma once

#include <cstdint>

class CQJEMidi;
class CQJEMidiMessage;

// Receives what a CQJEMidi port layer reads. Called on the thread that handles the
// port layer's events (its receive thread, or a thread that has taken them over)
// with its listener lock held: copy what is needed and return quickly, and
// never add or remove listeners from inside a call.
class CQJEMidiListener
{
public:
    virtual ~CQJEMidiListener() = default;

    // Any message other than System Exclusive.
    virtual void OnShortMessage(CQJEMidi& source, const CQJEMidiMessage& message);
    // A whole System Exclusive message, 0xF0 to 0xF7.
    virtual void OnSysExMessage(CQJEMidi& source, const CQJEMidiMessage& message);
    // The bytes of one input buffer that belong to a System Exclusive message.
    virtual void OnSysExData(CQJEMidi& source, int byteCount, const uint8_t* data);
    // A long message went out (only for buffers whose done flag was still clear).
    virtual void OnLongMessageSent(CQJEMidi& source, int length);
    virtual void OnIdle();
};
