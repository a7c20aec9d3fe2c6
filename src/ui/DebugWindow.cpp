/*
 * Builds the debug window with a non-native title bar and owned white content, shown at once and
 * resizable without a corner resizer.
 */
#include "ui/DebugWindow.h"

#include "ui/DebugMainComponent.h"

namespace ui
{

DebugWindow::DebugWindow(std::function<void()> closeCallback)
    : juce::DocumentWindow("Debug Window", juce::Colours::white, juce::DocumentWindow::closeButton),
      onClose(std::move(closeCallback))
{
    setUsingNativeTitleBar(false);
    setContentOwned(new DebugMainComponent(), true);
    setVisible(true);
    setResizable(true, false);
}

} // namespace ui
