#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The main window's tabs; every change of the current tab is stored in the
// selected tab status.
class CustomTabbedComponent : public juce::TabbedComponent
{
public:
    CustomTabbedComponent();

    void currentTabChanged(int newCurrentTabIndex, const juce::String& newCurrentTabName) override;
};

} // namespace ui
