#pragma once

#include "base/PreferencesDataChangeBroadcaster.h"
#include "ui/ProgramListComponent.h"
#include "ui/ProgramListController.h"
#include "ui/ProgramListLookAndFeel.h"
#include "ui/ProgramListView.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The upper part of the program tab: the program list, whose row height follows the preferences.
class LeftPaneComponent : public juce::Component, public base::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int headerHeight = 28;
    static constexpr juce::uint32 insertionLineColour = 0xff730303;
    static constexpr juce::uint32 copyTargetColour = 0xdd430303;

    LeftPaneComponent();
    ~LeftPaneComponent() override;

    ProgramListComponent& getProgramList() { return list; }
    const ProgramListComponent& getProgramList() const { return list; }

    void resized() override;
    void preferencesDataChanged() override;

    // The stored "ProgramListHeight", at least 1.
    static int getPreferredRowHeight();

private:
    ProgramListView view;
    ProgramListController controller;
    ProgramListLookAndFeel lookAndFeel;
    ProgramListComponent list;
};

} // namespace ui
