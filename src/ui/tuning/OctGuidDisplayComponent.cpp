/*
 * Paints a key highlight for one pitch class, and paints nothing unless it is lit. Clicks pass
 * through to whatever lies below.
 */
#include "ui/tuning/OctGuidDisplayComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/PanelArtwork.h"

namespace x58147_ui
{

OctGuidDisplayComponent::OctGuidDisplayComponent(int pitchClassToShow,
                                                 const x58147_midi::NoteOnOffReceiver& noteReceiver)
    : pitchClass(pitchClassToShow), receiver(noteReceiver)
{
    setInterceptsMouseClicks(false, false);
}

void OctGuidDisplayComponent::paint(juce::Graphics& g)
{
    if (!isLit())
        return;
    if (!ui::PanelArtwork::isEnlarged(g))
    {
        g.drawImage(ui::BuiltInImages::get("KeyHighlight" + juce::String(pitchClass)),
                    getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        return;
    }
    // The enlarged artwork has its own key-highlight size, so it is scaled to fill the component.
    // Twice that width gives a horizontal factor of 2.
    g.addTransform(
        juce::AffineTransform::scale(static_cast<float>(getWidth()) / ui::PanelArtwork::keyHighlightWidth,
                                     static_cast<float>(getHeight()) / ui::PanelArtwork::keyHighlightHeight));
    ui::PanelArtwork::paintKeyHighlight(g, pitchClass);
}

} // namespace x58147_ui
