#include "ui/history/HistoryWindow.h"

#include "base/CQJEResource.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/WindowPlacement.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryWindowManager.h"

namespace ui
{

HistoryWindow::HistoryWindow(const juce::File& databaseFile)
    : juce::DocumentWindow(
          CQJEResource::text("HistoryWindowTitle"),
          juce::Colour(x58147_ui::DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xffffffff),
          juce::DocumentWindow::closeButton, false)
{
    // As the preset window: the native title bar first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new HistoryComponent(databaseFile), true);
    centreWithSize(getWidth(), getHeight());
    setBounds(WindowPlacement::fitOnDesktop(getBounds(), true));
    setIcon(BuiltInImages::get("ApplicationIcon"));
    setResizable(true, false);
    setResizeLimits(480, 300, 10000, 10000);
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

HistoryWindow::~HistoryWindow()
{
    clearContentComponent();
}

HistoryComponent* HistoryWindow::getHistoryComponent() const
{
    return dynamic_cast<HistoryComponent*>(getContentComponent());
}

void HistoryWindow::closeButtonPressed()
{
    HistoryWindowManager::getInstance()->closeHistoryWindow();
}

} // namespace ui
