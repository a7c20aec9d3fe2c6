#pragma once

#include "midi/communication/NoteOnOffReceiver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The lamp of one note over its octave block: lit while the synthesizer holds the note.
class KeyboardGuideDisplayComponent : public juce::Component
{
public:
    KeyboardGuideDisplayComponent(int note, const midi::NoteOnOffReceiver& receiver);

    int getNote() const { return note; }
    bool isLit() const { return receiver.isNoteHeld(note); }

    void paint(juce::Graphics&) override;

private:
    const int note;
    const midi::NoteOnOffReceiver& receiver;
};

} // namespace ui
