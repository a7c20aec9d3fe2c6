#pragma once

#include "midi/port/CQJEMidiListener.h"

#include <cstdint>

namespace x58147_midi
{

// Turns note messages from the port layer into 16-bit events: 0x9000 | note for
// a note-on, 0x8000 | note for a note-off or a note-on with velocity 0. The
// channel is not examined; other messages are ignored.
class MidiNoteReceiveTask : public CQJEMidiListener
{
public:
    static constexpr uint16_t noteOn = 0x9000;
    static constexpr uint16_t noteOff = 0x8000;

    void OnShortMessage(CQJEMidi& source, const CQJEMidiMessage& message) override;

protected:
    // On the thread that handles the port layer's events.
    virtual void OnNoteEvent(uint16_t event) = 0;
};

} // namespace x58147_midi
