#include "ui/TuningPaneComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/PanelArtwork.h"

namespace x58147_ui
{

TuningPaneComponent::TuningPaneComponent()
{
    setName("TuningPane");
    addAndMakeVisible(editor);
}

void TuningPaneComponent::resized()
{
    editor.setBounds(editorX, 0, TuningEditComponent::width, getHeight());
}

void TuningPaneComponent::paint(juce::Graphics& g)
{
    const auto dark = DefaultLookAndFeel::isDarkScheme();
    g.drawImage(ui::BuiltInImages::getForScheme("Background", dark), getLocalBounds().toFloat(),
                juce::RectanglePlacement::stretchToFit);
    const auto height = static_cast<float>(ui::PanelArtwork::tuningDecorationHeight(false));
    if (!ui::PanelArtwork::isEnlarged(g))
    {
        g.drawImage(ui::BuiltInImages::getForScheme("TuningDecoration", dark),
                    juce::Rectangle<float>(0.0f, 0.0f, ui::PanelArtwork::tuningDecorationWidth, height),
                    juce::RectanglePlacement::stretchToFit);
        return;
    }
    // The dark picture is drawn taller and squeezed to the light one's height.
    g.addTransform(juce::AffineTransform::scale(
        1.0f, height / static_cast<float>(ui::PanelArtwork::tuningDecorationHeight(dark))));
    ui::PanelArtwork::paintTuningDecoration(g, dark);
}

} // namespace x58147_ui
