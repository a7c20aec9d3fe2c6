#include "ui/TuningPaneComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"

namespace x58147_ui
{

TuningPaneComponent::TuningPaneComponent()
{
    setName("TuningPane");
    for (int dark = 0; dark < 2; ++dark)
    {
        backgrounds[dark] = ui::BuiltInImages::getForScheme("Background", dark != 0);
        decorations[dark] = ui::BuiltInImages::getForScheme("TuningDecoration", dark != 0);
    }
    addAndMakeVisible(editor);
}

void TuningPaneComponent::resized()
{
    editor.setBounds(editorX, 0, TuningEditComponent::width, getHeight());
}

void TuningPaneComponent::paint(juce::Graphics& g)
{
    const auto dark = DefaultLookAndFeel::isDarkScheme() ? 1 : 0;
    g.drawImage(backgrounds[dark], getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    g.drawImage(decorations[dark], juce::Rectangle<float>(0.0f, 0.0f, 2160.0f, 458.0f),
                juce::RectanglePlacement::stretchToFit);
}

} // namespace x58147_ui
