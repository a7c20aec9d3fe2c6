#include "ScopedLocaleEnvironment.h"
#include "TemporaryApplicationFolder.h"
#include "application/PreferencesData.h"
#include "ui/MainWindowManager.h"

#include <cstdlib>
#include <gtest/gtest.h>

using x58147_preferences::PreferencesData;
using x58147_ui::MainAppWindow;
using x58147_ui::MainWindowManager;

namespace
{

class MainAppWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";
    }

    // Before the singletons go, as at shut-down: the desktop is one of them.
    void TearDown() override
    {
        if (auto* manager = x58147_ui::MainWindowManager::getInstanceWithoutCreating())
            manager->deleteMainWindow();
    }

    MainAppWindow& openWindow()
    {
        MainWindowManager::getInstance()->createMainWindow();
        return *MainWindowManager::getInstance()->getMainWindow();
    }

    test_support::TemporaryApplicationFolder temporary;
};

TEST_F(MainAppWindowTest, TitleShowsTheLibraryFileName)
{
    EXPECT_EQ("selvarine Sound Librarian - My.slvrlib",
              MainAppWindow::buildTitle("/home/me/My.slvrlib", false));
    EXPECT_EQ("selvarine Sound Librarian - My.slvrlib", MainAppWindow::buildTitle("My.slvrlib", false));
}

TEST_F(MainAppWindowTest, StoredHeightIsClampedAndWidthFixed)
{
    struct Case
    {
        int storedHeight;
        int height;
    };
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

TEST_F(MainAppWindowTest, FirstStartCentresAndClosingStoresTheBounds)
{
    auto& window = openWindow();
    EXPECT_EQ(840, window.getContentComponent()->getWidth());
    EXPECT_EQ(520, window.getContentComponent()->getHeight());
    EXPECT_EQ(window.getBounds().getCentre().getX(),
              juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea.getCentre().getX());

    window.setBounds(30, 40, 840, 700);
    MainWindowManager::getInstance()->deleteMainWindow();

    const auto* preferences = PreferencesData::getInstance();
    EXPECT_EQ(30, preferences->getInt("MainWindowPositionX", -1));
    EXPECT_EQ(40, preferences->getInt("MainWindowPositionY", -1));
    EXPECT_EQ(840, preferences->getInt("MainWindowWidth", -1));
    EXPECT_EQ(700, preferences->getInt("MainWindowHeight", -1));
}

} // namespace
