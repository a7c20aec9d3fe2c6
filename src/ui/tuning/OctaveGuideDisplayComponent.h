#pragma once

#include "midi/communication/NoteOnOffReceiver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The lamp of one key of the tuning editor's pictured octave: lit while the
// synthesizer holds a note of that pitch class (within the selected range for a user scale).
class OctaveGuideDisplayComponent : public juce::Component
{
public:
    static constexpr int width = 450;
    static constexpr int height = 186;

    OctaveGuideDisplayComponent(int pitchClass, const midi::NoteOnOffReceiver& receiver);

    int getPitchClass() const { return pitchClass; }
    bool isLit() const { return receiver.isPitchClassHeld(pitchClass); }

    void paint(juce::Graphics&) override;

private:
    const int pitchClass;
    const midi::NoteOnOffReceiver& receiver;
};

} // namespace ui
