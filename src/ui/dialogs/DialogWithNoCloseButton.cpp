#include "ui/dialogs/DialogWithNoCloseButton.h"

namespace midi
{

DialogWithNoCloseButton::DialogWithNoCloseButton(const juce::String& title, juce::Colour background)
    : juce::DocumentWindow(title, background, 0)
{
    setUsingNativeTitleBar(false);
    setResizable(false, false);
}

} // namespace midi
