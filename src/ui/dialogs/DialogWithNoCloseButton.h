#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// A window without title-bar buttons: the content decides when it closes.
class DialogWithNoCloseButton : public juce::DocumentWindow
{
public:
    DialogWithNoCloseButton(const juce::String& title, juce::Colour background);

    // A close request from the window manager is ignored.
    void closeButtonPressed() override {}
};

} // namespace ui
