#include "ui/ProgramPaneComponent.h"

namespace ui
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

} // namespace ui
