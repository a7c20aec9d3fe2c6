/*
 * Paints one key lamp of the pictured octave, and only while the receiver reports its pitch class
 * as held. It either stretches a built-in highlight image over the bounds or, with enlarged panel
 * artwork, scales the context so the artwork's key-highlight geometry fills the component.
 */
#include "ui/tuning/OctaveGuideDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace ui
{

OctaveGuideDisplayComponent::OctaveGuideDisplayComponent(int pitchClassToShow,
                                                         const midi::NoteOnOffReceiver& noteReceiver)
    : pitchClass(pitchClassToShow), receiver(noteReceiver)
{
    // The lamp never takes clicks, so they reach whatever lies beneath it.
    setInterceptsMouseClicks(false, false);
}

void OctaveGuideDisplayComponent::paint(juce::Graphics& g)
{
    if (!isLit())
        return;
    if (!PanelArtwork::isEnlarged(g))
    {
        g.drawImage(BuiltInImages::get("KeyHighlight" + juce::String(pitchClass)), getLocalBounds().toFloat(),
                    juce::RectanglePlacement::stretchToFit);
        return;
    }
    // The artwork is drawn in its own coordinates and scaled to this component's size, one factor
    // per axis.
    g.addTransform(
        juce::AffineTransform::scale(static_cast<float>(getWidth()) / PanelArtwork::keyHighlightWidth,
                                     static_cast<float>(getHeight()) / PanelArtwork::keyHighlightHeight));
    PanelArtwork::paintKeyHighlight(g, pitchClass);
}

} // namespace ui
