#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// A pane of the main window: it hosts drags between its children, takes library,
// program and preset files from the desktop's file manager, and passes commands
// on to the application.
class ApplicationPaneComponent : public juce::Component,
                                 public juce::DragAndDropContainer,
                                 public juce::FileDragAndDropTarget,
                                 public juce::ApplicationCommandTarget
{
public:
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }
};

} // namespace ui
