#include "ui/ImageTextButton.h"

#include "ui/FontLibrary.h"

namespace ui
{

ImageTextButton::ImageTextButton() : textFont(FontLibrary::getInstance()->getFont("ImageTextButton")) {}

void ImageTextButton::paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    juce::ImageButton::paintButton(g, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    g.setFont(textFont);
    g.setColour(isEnabled() ? textColour : textColour.withMultipliedAlpha(0.5f));
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}

} // namespace ui
