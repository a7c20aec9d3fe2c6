#include "ui/ApplicationPaneComponent.h"

#include "ui/ApplicationCommandsHook.h"
#include "ui/FileDropHook.h"

namespace x58147_ui
{

bool ApplicationPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return ui::FileDropHook::acceptsDrag(files);
}

void ApplicationPaneComponent::filesDropped(const juce::StringArray& files, int, int)
{
    ui::FileDropHook::drop(files);
}

juce::ApplicationCommandTarget* ApplicationPaneComponent::getNextCommandTarget()
{
    auto* hook = ui::ApplicationCommandsHook::getInstalled();
    return hook != nullptr ? hook->getCommandTarget() : nullptr;
}

} // namespace x58147_ui
