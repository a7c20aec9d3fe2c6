#pragma once

#include "ui/CustomTabbedComponent.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/HeaderComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x58147_ui
{

class ProgramPaneComponent;
class TuningPaneComponent;

// The main window's content: the header above the "PROGRAM" and "MICROTUNING" tabs.
class MainComponent : public juce::Component,
                      public juce::DragAndDropContainer,
                      public juce::FileDragAndDropTarget,
                      public juce::ApplicationCommandTarget
{
public:
    static constexpr int initialWidth = 840;
    static constexpr int initialHeight = 520;
    static constexpr int tabBarDepth = 30;
    static constexpr juce::uint32 lightTabColour = 0xffd3d3d3;
    static constexpr juce::uint32 darkTabColour = 0xff222222;

    MainComponent();
    ~MainComponent() override;

    HeaderComponent& getHeader() { return header; }
    ui::CustomTabbedComponent& getTabs() { return tabs; }
    ProgramPaneComponent* getProgramPane() const;
    TuningPaneComponent* getTuningPane() const;

    void paint(juce::Graphics&) override;
    void resized() override;

    // Library, program and preset files from the desktop's file manager.
    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }

private:
    DefaultLookAndFeel lookAndFeel;
    ui::CustomTabbedComponent tabs;
    HeaderComponent header;
    juce::Image backgrounds[2];
    int lastMemberCode = -2;
};

} // namespace x58147_ui
