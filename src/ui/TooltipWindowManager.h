/*
 * A singleton, deleted at shutdown, that owns at most one tooltip window, created and destroyed on
 * request; getTooltipWindow returns null while none exists.
 */
#pragma once

#include "base/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace ui
{

// The one tooltip window of the application.
class TooltipWindowManager : public base::Singleton<TooltipWindowManager>, public juce::DeletedAtShutdown
{
public:
    void createTooltipWindow();
    void deleteTooltipWindow() { tooltipWindow.reset(); }
    juce::TooltipWindow* getTooltipWindow() const { return tooltipWindow.get(); }

private:
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
};

} // namespace ui
