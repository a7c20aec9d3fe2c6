/*
 * Builds the History window around a HistoryComponent on the given database, places it by the
 * remembered bounds, and hands closing to the manager. Setting the content with resizing sizes the
 * window to its content before the remembered bounds are applied. The window goes onto the desktop
 * and becomes visible only once it is fully set up.
 */
#include "ui/history/HistoryWindow.h"

#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/WindowPlacement.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryWindowManager.h"

namespace ui
{

namespace
{
namespace keys = base::keys;
constexpr WindowPlacement::BoundsKeys boundsKeys{keys::historyWindowPositionX, keys::historyWindowPositionY,
                                                 keys::historyWindowWidth, keys::historyWindowHeight};
} // namespace

HistoryWindow::HistoryWindow(const juce::File& databaseFile)
    : juce::DocumentWindow(base::StringTable::text("HistoryWindowTitle"),
                           DefaultLookAndFeel::windowBackground(), juce::DocumentWindow::closeButton, false),
      placement(*this, boundsKeys)
{
    // As the preset window: the native title bar first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new HistoryComponent(databaseFile), true);
    WindowPlacement::restore(*this, boundsKeys, {minimumWidth, minimumHeight});
    setIcon(BuiltInImages::get("ApplicationIcon"));
    setResizable(true, false);
    setResizeLimits(minimumWidth, minimumHeight, 10000, 10000);
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

HistoryWindow::~HistoryWindow()
{
    // The content is owned, so clearing it here deletes the HistoryComponent before the rest of
    // the window is torn down.
    clearContentComponent();
}

HistoryComponent* HistoryWindow::getHistoryComponent() const
{
    // Null when the content is not a HistoryComponent, for example after it was cleared.
    return dynamic_cast<HistoryComponent*>(getContentComponent());
}

void HistoryWindow::closeButtonPressed()
{
    // The manager deletes the window later, so this returns before the window goes away.
    HistoryWindowManager::getInstance()->closeHistoryWindow();
}

} // namespace ui
