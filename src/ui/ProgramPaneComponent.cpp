#include "ui/ProgramPaneComponent.h"

#include "ui/ApplicationCommandsHook.h"
#include "ui/FileDropHook.h"

namespace x58147_ui
{

ProgramPaneComponent::ProgramPaneComponent()
{
    setName("ProgramPane");
    addAndMakeVisible(rightPane);
    addAndMakeVisible(leftPane);
}

void ProgramPaneComponent::resized()
{
    // The pane reaches below the window (see MainComponent), and so do these.
    const auto w = getWidth();
    const auto h = getHeight();
    leftPane.setBounds(0, 0, w, h - bottomPaneHeight);
    rightPane.setBounds(0, h - bottomPaneHeight, w, bottomPaneHeight);
}

bool ProgramPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return ui::FileDropHook::acceptsDrag(files);
}

void ProgramPaneComponent::filesDropped(const juce::StringArray& files, int, int)
{
    ui::FileDropHook::drop(files);
}

juce::ApplicationCommandTarget* ProgramPaneComponent::getNextCommandTarget()
{
    auto* hook = ui::ApplicationCommandsHook::getInstalled();
    return hook != nullptr ? hook->getCommandTarget() : nullptr;
}

} // namespace x58147_ui
