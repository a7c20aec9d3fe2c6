/*
 * Declares the main content component with its initial 840 × 520 size, its 30-pixel tab bar and
 * the two ARGB tab colours that paint switches between.
 */
#pragma once

#include "ui/ApplicationPaneComponent.h"
#include "ui/CustomTabbedComponent.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/HeaderComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

class ProgramPaneComponent;
class TuningPaneComponent;

// The main window's content: the header above the "PROGRAM" and "MICROTUNING" tabs.
class MainComponent : public ApplicationPaneComponent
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
    CustomTabbedComponent& getTabs() { return tabs; }
    ProgramPaneComponent* getProgramPane() const;
    TuningPaneComponent* getTuningPane() const;

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    // Members are destroyed in reverse order, so header and tabs go before this look-and-feel that
    // their buttons use.
    DefaultLookAndFeel lookAndFeel;
    CustomTabbedComponent tabs;
    HeaderComponent header;
    // The member code that paint last applied. The -2 forces the first paint to set the colours.
    int lastMemberCode = -2;
};

} // namespace ui
