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
    // A text wider than the button is squeezed a little rather than cut short: the framework 8 sets
    // "Receive PROG" in the Japanese interface's face a few pixels wider than the button.
    g.drawFittedText(getButtonText(), getLocalBounds(), juce::Justification::centred, 1, 0.8f);
}

} // namespace ui
