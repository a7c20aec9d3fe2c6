/*
 * Hands file drags and drops to FileDropHook and passes commands this pane does not handle on to
 * the installed application command target.
 */
#include "ui/ApplicationPaneComponent.h"

#include "ui/ApplicationCommandsHook.h"
#include "ui/FileDropHook.h"

namespace ui
{

bool ApplicationPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return FileDropHook::acceptsDrag(files);
}

void ApplicationPaneComponent::filesDropped(const juce::StringArray& files, int, int)
{
    FileDropHook::drop(files);
}

juce::ApplicationCommandTarget* ApplicationPaneComponent::getNextCommandTarget()
{
    auto* hook = ui::ApplicationCommandsHook::getInstalled();
    // Without an installed hook the command chain ends here.
    return hook != nullptr ? hook->getCommandTarget() : nullptr;
}

} // namespace ui
