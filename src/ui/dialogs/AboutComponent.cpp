/*
 * Builds the about box: a version label and a licence notice on a 600 x 400 face, over a picture
 * stretched across it. Mouse clicks go to the box itself, which ends the dialog.
 */
#include "ui/dialogs/AboutComponent.h"

#include "ui/BuiltInImages.h"
#include "ui/FontLibrary.h"

namespace ui
{

AboutComponent::AboutComponent()
{
    const auto font = FontLibrary::make(juce::Font::getDefaultSansSerifFontName(), 15.0f);
    // Both labels sit in the bottom strip, from y 368 to 392, inside the 400-high box. The notice
    // runs from x 16 to 296 and the version, right-justified, from 344 to 590.
    const std::tuple<juce::Label*, juce::String, juce::Justification, juce::Rectangle<int>> labels[] = {
        {&versionLabel,
         "version: " JUCE_APPLICATION_VERSION_STRING,
         juce::Justification::centredRight,
         {344, 368, 246, 24}},
        {&noticeLabel,
         juce::String::fromUTF8("Free software under the GPL, version 3 or later."),
         juce::Justification::centredLeft,
         {16, 368, 280, 24}},
    };
    for (const auto& [label, labelText, justification, bounds] : labels)
    {
        label->setText(labelText, juce::dontSendNotification);
        label->setFont(font);
        label->setJustificationType(justification);
        label->setColour(juce::Label::textColourId, juce::Colours::black);
        label->setColour(juce::Label::textWhenEditingColourId, juce::Colours::black);
        label->setColour(juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
        // The labels let clicks pass through, so a click on them also reaches the box's own
        // mouseDown, which ends the dialog with 0.
        label->setInterceptsMouseClicks(false, false);
        label->setBounds(bounds);
        addChild(*label);
    }
    setSize(600, 400);
}

void AboutComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
    // stretchToFit fills the whole face with the picture whatever its aspect ratio, so the
    // picture's layout must match the label positions above.
    g.drawImage(BuiltInImages::get("AboutPicture"), getLocalBounds().toFloat(),
                juce::RectanglePlacement::stretchToFit);
}

} // namespace ui
