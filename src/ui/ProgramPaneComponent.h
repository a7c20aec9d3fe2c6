#pragma once

#include "ui/LeftPaneComponent.h"
#include "ui/RightPaneComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

// The "PROGRAM" tab: the list pane above, the 188-pixel bottom pane below.
class ProgramPaneComponent : public juce::Component,
                             public juce::DragAndDropContainer,
                             public juce::FileDragAndDropTarget,
                             public juce::ApplicationCommandTarget
{
public:
    static constexpr int bottomPaneHeight = 188;

    ProgramPaneComponent();

    LeftPaneComponent& getLeftPane() { return leftPane; }
    const LeftPaneComponent& getLeftPane() const { return leftPane; }
    RightPaneComponent& getRightPane() { return rightPane; }
    const RightPaneComponent& getRightPane() const { return rightPane; }

    void resized() override;

    // Library, program and preset files from the desktop's file manager.
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }

private:
    RightPaneComponent rightPane;
    LeftPaneComponent leftPane;
};

} // namespace x58147_ui
