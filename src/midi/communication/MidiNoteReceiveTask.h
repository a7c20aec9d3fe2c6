#pragma once

#include "midi/port/MidiPortListener.h"

#include <cstdint>

namespace midi
{

// Turns note messages from the port layer into 16-bit events: 0x9000 | note for
// a note-on, 0x8000 | note for a note-off or a note-on with velocity 0. The
// channel is not examined; other messages are ignored.
class MidiNoteReceiveTask : public MidiPortListener
{
public:
    static constexpr uint16_t noteOn = 0x9000;
    static constexpr uint16_t noteOff = 0x8000;

    void onShortMessage(MidiPort& source, const MidiPortMessage& message) override;

protected:
    // On the thread that handles the port layer's events.
    virtual void onNoteEvent(uint16_t event) = 0;
};

} // namespace midi
