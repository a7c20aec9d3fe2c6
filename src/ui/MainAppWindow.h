#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

class MainAppWindow : public juce::DocumentWindow
{
public:
    MainAppWindow();

    void closeButtonPressed() override;
};

} // namespace x58147_ui
