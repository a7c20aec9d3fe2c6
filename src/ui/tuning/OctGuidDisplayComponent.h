#pragma once

#include "midi/communication/NoteOnOffReceiver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// The lamp of one key of the tuning editor's pictured octave: lit while the
// synthesizer holds a note of that pitch class (within the selected range for a user scale).
class OctGuidDisplayComponent : public juce::Component
{
public:
    static constexpr int width = 450;
    static constexpr int height = 186;

    OctGuidDisplayComponent(int pitchClass, const x58147_midi::NoteOnOffReceiver& receiver);

    int getPitchClass() const { return pitchClass; }
    bool isLit() const { return receiver.IsPitchClassHeld(pitchClass); }

    void paint(juce::Graphics&) override;

private:
    const int pitchClass;
    const x58147_midi::NoteOnOffReceiver& receiver;
};

} // namespace x58147_ui
