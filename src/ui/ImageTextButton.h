#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// An image button with its text drawn over the state images.
class ImageTextButton : public juce::ImageButton
{
public:
    ImageTextButton();

    void setTextFont(const juce::Font& font) { textFont = font; }
    void setTextColour(juce::Colour colour) { textColour = colour; }

    void paintButton(juce::Graphics&, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override;

private:
    juce::Font textFont;
    juce::Colour textColour{0xffffffff};
};

} // namespace ui
