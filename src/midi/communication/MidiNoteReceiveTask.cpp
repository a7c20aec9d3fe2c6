/*
 * Sorts each short message by its status nibble and passes note-ons and note-offs on as 16-bit
 * events.
 */
#include "midi/communication/MidiNoteReceiveTask.h"

#include "midi/port/MidiPortMessage.h"

namespace midi
{

void MidiNoteReceiveTask::onShortMessage(MidiPort&, const MidiPortMessage& message)
{
    const auto kind = message.getStatusByte() & 0xF0;
    // Masking to 7 bits keeps the note within 0..127, so it fills only the low byte under the
    // 0x9000 or 0x8000 flag.
    const auto note = static_cast<uint16_t>(message.getData1() & 0x7F);
    if (kind == 0x90 && message.getData2() > 0)
        onNoteEvent(noteOn | note);
    else if (kind == 0x80 || kind == 0x90)
        onNoteEvent(noteOff | note);
}

} // namespace midi
