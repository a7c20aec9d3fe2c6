/*
 * Lays out the microtuning tab and paints behind it. The background image is stretched over the
 * whole pane, then the decoration is drawn at the top left, as an image at normal size or as
 * artwork painted at the light height when enlarged. The tuning editor sits at editorX with its
 * fixed width and the pane's full height.
 */
#include "ui/TuningPaneComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PanelArtwork.h"

namespace ui
{

TuningPaneComponent::TuningPaneComponent()
{
    setName("TuningPane");
    addAndMakeVisible(editor);
}

void TuningPaneComponent::resized()
{
    // The editor keeps its own fixed width and starts 75 pixels in, beside the decoration.
    editor.setBounds(editorX, 0, TuningEditComponent::width, getHeight());
}

void TuningPaneComponent::paint(juce::Graphics& g)
{
    const auto dark = DefaultLookAndFeel::isDarkScheme();
    g.drawImage(BuiltInImages::getForScheme("Background", dark), getLocalBounds().toFloat(),
                juce::RectanglePlacement::stretchToFit);
    // The target height is always the light picture's.
    const auto height = static_cast<float>(PanelArtwork::tuningDecorationHeight(false));
    // At normal size the ready-made image is drawn; when enlarged, the artwork is painted instead.
    if (!PanelArtwork::isEnlarged(g))
    {
        g.drawImage(BuiltInImages::getForScheme("TuningDecoration", dark),
                    juce::Rectangle<float>(0.0f, 0.0f, PanelArtwork::tuningDecorationWidth, height),
                    juce::RectanglePlacement::stretchToFit);
        return;
    }
    // The dark picture is drawn taller and squeezed to the light one's height.
    g.addTransform(juce::AffineTransform::scale(
        1.0f, height / static_cast<float>(PanelArtwork::tuningDecorationHeight(dark))));
    PanelArtwork::paintTuningDecoration(g, dark);
}

} // namespace ui
