/*
 * Holds the program tab's two child panes and exposes them by reference; resized stacks them, with
 * the lower one fixed at bottomPaneHeight.
 */
#pragma once

#include "ui/ApplicationPaneComponent.h"
#include "ui/LeftPaneComponent.h"
#include "ui/RightPaneComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The "PROGRAM" tab: the list pane above, the 188-pixel bottom pane below.
class ProgramPaneComponent : public ApplicationPaneComponent
{
public:
    static constexpr int bottomPaneHeight = 188;

    ProgramPaneComponent();

    LeftPaneComponent& getLeftPane() { return leftPane; }
    const LeftPaneComponent& getLeftPane() const { return leftPane; }
    RightPaneComponent& getRightPane() { return rightPane; }
    const RightPaneComponent& getRightPane() const { return rightPane; }

    void resized() override;

private:
    // Declared before leftPane, so it is constructed first and destroyed last.
    RightPaneComponent rightPane;
    LeftPaneComponent leftPane;
};

} // namespace ui
