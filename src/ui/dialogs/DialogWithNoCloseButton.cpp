/*
 * Makes a fixed-size window drawn by the framework, with no title-bar buttons (flags 0).
 */
#include "ui/dialogs/DialogWithNoCloseButton.h"

namespace ui
{

DialogWithNoCloseButton::DialogWithNoCloseButton(const juce::String& title, juce::Colour background)
    : juce::DocumentWindow(title, background, 0)
{
    setUsingNativeTitleBar(false);
    setResizable(false, false);
}

} // namespace ui
