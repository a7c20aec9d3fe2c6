#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// The upper part of the program tab, where the program list lives.
class LeftPaneComponent : public juce::Component
{
public:
    LeftPaneComponent() { setName("LeftPane"); }
};

} // namespace x58147_ui
