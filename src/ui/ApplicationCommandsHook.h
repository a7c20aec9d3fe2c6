#pragma once

#include "base/InstallableHook.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The application's command manager, menu bar and command target, which the
// application layer owns; windows and buttons of this layer reach them here.
class ApplicationCommandsHook : public base::InstallableHook<ApplicationCommandsHook>
{
public:
    virtual juce::ApplicationCommandManager& getCommandManager() = 0;
    virtual juce::MenuBarModel& getMenuBarModel() = 0;
    virtual juce::ApplicationCommandTarget* getCommandTarget() = 0;
};

} // namespace ui
