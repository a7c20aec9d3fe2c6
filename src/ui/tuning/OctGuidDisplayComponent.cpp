#include "ui/tuning/OctGuidDisplayComponent.h"

#include "ui/BuiltInImages.h"

namespace x58147_ui
{

OctGuidDisplayComponent::OctGuidDisplayComponent(int pitchClassToShow,
                                                 const x58147_midi::NoteOnOffReceiver& noteReceiver)
    : pitchClass(pitchClassToShow), receiver(noteReceiver),
      lamp(ui::BuiltInImages::get("KeyHighlight" + juce::String(pitchClass)))
{
    setInterceptsMouseClicks(false, false);
}

void OctGuidDisplayComponent::paint(juce::Graphics& g)
{
    if (isLit())
        g.drawImage(lamp, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

} // namespace x58147_ui
