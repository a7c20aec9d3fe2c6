#include "midi/communication/MidiNoteReceiveTask.h"

#include "midi/port/CQJEMidiMessage.h"

namespace x58147_midi
{

void MidiNoteReceiveTask::OnShortMessage(CQJEMidi&, const CQJEMidiMessage& message)
{
    const auto kind = message.GetStatusByte() & 0xF0;
    const auto note = static_cast<uint16_t>(message.GetData1() & 0x7F);
    if (kind == 0x90 && message.GetData2() > 0)
        OnNoteEvent(noteOn | note);
    else if (kind == 0x80 || kind == 0x90)
        OnNoteEvent(noteOff | note);
}

} // namespace x58147_midi
