#include "ui/history/HistoryWindow.h"

#include "base/CQJEResource.h"
#include "base/PreferencesData.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/WindowPlacement.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryWindowManager.h"

namespace ui
{

using x58147_preferences::PreferencesData;
namespace keys = x58147_preferences::keys;

HistoryWindow::HistoryWindow(const juce::File& databaseFile)
    : juce::DocumentWindow(
          CQJEResource::text("HistoryWindowTitle"),
          juce::Colour(x58147_ui::DefaultLookAndFeel::isDarkScheme() ? 0xff111111 : 0xffffffff),
          juce::DocumentWindow::closeButton, false)
{
    // As the preset window: the native title bar first, so the window fits its content exactly.
    setUsingNativeTitleBar(true);
    setContentOwned(new HistoryComponent(databaseFile), true);
    restoreGeometry();
    setIcon(BuiltInImages::get("ApplicationIcon"));
    setResizable(true, false);
    setResizeLimits(minimumWidth, minimumHeight, 10000, 10000);
    TopLevelWindow::addToDesktop();
    setVisible(true);
}

HistoryWindow::~HistoryWindow()
{
    if (auto* preferences = PreferencesData::getInstanceWithoutCreating())
    {
        preferences->setInt(keys::historyWindowPositionX, rememberedBounds.getX());
        preferences->setInt(keys::historyWindowPositionY, rememberedBounds.getY());
        preferences->setInt(keys::historyWindowWidth, rememberedBounds.getWidth());
        preferences->setInt(keys::historyWindowHeight, rememberedBounds.getHeight());
    }
    clearContentComponent();
}

void HistoryWindow::restoreGeometry()
{
    const auto* preferences = PreferencesData::getInstance();
    const auto width = std::max(minimumWidth, preferences->getInt(keys::historyWindowWidth, getWidth()));
    const auto height = std::max(minimumHeight, preferences->getInt(keys::historyWindowHeight, getHeight()));
    const auto position =
        WindowPlacement::storedPosition(keys::historyWindowPositionX, keys::historyWindowPositionY);
    if (position.has_value())
        setBounds(WindowPlacement::fitOnDesktop({position->x, position->y, width, height}, true));
    else
    {
        centreWithSize(width, height);
        setBounds(WindowPlacement::fitOnDesktop(getBounds(), true));
    }
    rememberedBounds = getBounds();
}

void HistoryWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

void HistoryWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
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
