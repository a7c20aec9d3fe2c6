#include "ui/MainAppWindow.h"

namespace x58147_ui
{

MainAppWindow::MainAppWindow()
    : juce::DocumentWindow("selvarine Sound Librarian - Untitled", juce::Colours::black,
                           juce::DocumentWindow::allButtons)
{
    setUsingNativeTitleBar(true);
    setContentOwned(new juce::Component(), false);
    setResizable(true, false);
    centreWithSize(1000, 700);
    setVisible(true);
}

void MainAppWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}

} // namespace x58147_ui
