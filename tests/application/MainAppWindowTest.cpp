/*
 * Tests the main window's title, its size limits and its stored placement. Each test opens a
 * window through MainWindowManager and deletes it again, so the next test creates a fresh one.
 * buildTitle is called directly: it keeps only the file name of a path and appends * when the
 * library is modified. Bounds are read from, and written back to, the PreferencesData keys
 * MainWindowPositionX, MainWindowPositionY, MainWindowWidth and MainWindowHeight.
 */
#include "MainWindowFixture.h"
#include "ScopedLocaleEnvironment.h"
#include "base/PreferencesData.h"
#include "ui/MainWindowManager.h"

#include <gtest/gtest.h>

using base::PreferencesData;
using ui::MainAppWindow;
using ui::MainWindowManager;

namespace
{

class MainAppWindowTest : public test_support::MainWindowFixture
{
protected:
    // Callers delete the window through the manager, after which the returned reference must not
    // be used.
    static MainAppWindow& openWindow()
    {
        MainWindowManager::getInstance()->createMainWindow();
        return *MainWindowManager::getInstance()->getMainWindow();
    }
};

TEST_F(MainAppWindowTest, TitleShowsTheLibraryFileNameAndTheModifiedMark)
{
    test_support::ScopedLocaleEnvironment locale;
    locale.set("en_GB.UTF-8");
    EXPECT_EQ("selvarine Sound Librarian - Untitled", MainAppWindow::buildTitle({}, false));
    EXPECT_EQ("selvarine Sound Librarian - Untitled*", MainAppWindow::buildTitle({}, true));
    EXPECT_EQ("selvarine Sound Librarian - My.slvrlib*",
              MainAppWindow::buildTitle("/home/me/My.slvrlib", true));
    EXPECT_EQ("selvarine Sound Librarian - My.slvrlib", MainAppWindow::buildTitle("My.slvrlib", false));
    EXPECT_EQ("selvarine Sound Librarian - Untitled", openWindow().getName());
    MainWindowManager::getInstance()->deleteMainWindow();
}

TEST_F(MainAppWindowTest, StoredHeightIsClampedAndWidthFixed)
{
    struct Case
    {
        int storedHeight;
        int height;
    };
    // The cases show the stored height clamped: 2000 becomes 1400, 300 is raised to the minimum of
    // 620, and 700 is kept. The stored width of 999 gives way to the fixed 840.
    for (const auto [storedHeight, height] : {Case{2000, 1400}, Case{300, 620}, Case{700, 700}})
    {
        auto* preferences = PreferencesData::getInstance();
        preferences->setInt("MainWindowPositionX", 10);
        preferences->setInt("MainWindowPositionY", 20);
        preferences->setInt("MainWindowWidth", 999);
        preferences->setInt("MainWindowHeight", storedHeight);

        auto& window = openWindow();
        EXPECT_EQ(juce::Rectangle<int>(10, 20, 840, height), window.getBounds()) << storedHeight;
        EXPECT_EQ(620, window.getConstrainer()->getMinimumHeight());
        EXPECT_EQ(840, window.getConstrainer()->getMaximumWidth());
        MainWindowManager::getInstance()->deleteMainWindow();
    }
}

// With no stored bounds in this test's own folder, the content is 840 by 520 and the window is
// centred horizontally on the primary display.
TEST_F(MainAppWindowTest, FirstStartCentresAndClosingStoresTheBounds)
{
    auto& window = openWindow();
    EXPECT_EQ(840, window.getContentComponent()->getWidth());
    EXPECT_EQ(520, window.getContentComponent()->getHeight());
    EXPECT_EQ(window.getBounds().getCentre().getX(),
              juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre().getX());

    // The window is moved and resized before deletion, so the checks show that deleting it writes
    // these bounds to the preferences.
    window.setBounds(30, 40, 840, 700);
    MainWindowManager::getInstance()->deleteMainWindow();

    const auto* preferences = PreferencesData::getInstance();
    EXPECT_EQ(30, preferences->getInt("MainWindowPositionX", -1));
    EXPECT_EQ(40, preferences->getInt("MainWindowPositionY", -1));
    EXPECT_EQ(840, preferences->getInt("MainWindowWidth", -1));
    EXPECT_EQ(700, preferences->getInt("MainWindowHeight", -1));
}

} // namespace
