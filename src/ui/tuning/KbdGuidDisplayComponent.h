#pragma once

#include "midi/communication/NoteOnOffReceiver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// The lamp of one note over its octave block: lit while the synthesizer holds the note.
class KbdGuidDisplayComponent : public juce::Component
{
public:
    KbdGuidDisplayComponent(int note, const x58147_midi::NoteOnOffReceiver& receiver);

    int getNote() const { return note; }
    bool isLit() const { return receiver.IsNoteHeld(note); }

    void paint(juce::Graphics&) override;

private:
    const int note;
    const x58147_midi::NoteOnOffReceiver& receiver;
};

} // namespace x58147_ui
