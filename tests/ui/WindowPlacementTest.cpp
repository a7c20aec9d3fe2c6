/*
 * Checks where windows open. WindowPlacement::fit is run against a table of stored bounds and
 * display layouts. The real main window is opened from stored positions, once far off screen and
 * twice under a simulated window frame. RememberedBounds::framePosition is checked for turning a
 * framed window's position back into its frame's. The main window tests write the preference keys
 * MainWindowPositionX, MainWindowPositionY and MainWindowHeight before createMainWindow, because
 * the window reads them when it is made. Closing the window writes the position back, which the
 * framed test reads.
 */
#include "ui/WindowPlacement.h"
#include "TestSupport.h"
#include "application/MainWindowFixture.h"
#include "base/PreferencesData.h"
#include "ui/NativeWindow.h"
#include "ui/RememberedBounds.h"

#include <gtest/gtest.h>

namespace
{

using Rect = juce::Rectangle<int>;

TEST(WindowPlacementTest, StoredBoundsComeBackInsideADisplayThatIsThere)
{
    const juce::Array<Rect> one{Rect(0, 0, 1280, 1024)};
    const juce::Array<Rect> leftAndMain{Rect(0, 0, 1280, 1024), Rect(-1920, 0, 1920, 1080)};
    struct Case
    {
        const char* name;
        Rect stored;
        juce::Array<Rect> displays;
        bool mayShrink;
        Rect expected;
    };
    // Each case gives stored bounds, the displays present, whether the window may shrink, and the
    // bounds fit must return.
    const Case cases[] = {
        {"on screen", {100, 50, 840, 700}, one, true, {100, 50, 840, 700}},
        {"on a monitor that is gone", {3000, 200, 840, 700}, one, false, {440, 200, 840, 700}},
        {"left monitor kept", {-1500, 100, 840, 700}, leftAndMain, false, {-1500, 100, 840, 700}},
        {"far off, nearest display", {-90000, -90000, 400, 300}, one, true, {0, 0, 400, 300}},
        {"absurd size", {10, 10, 100000, 100000}, one, true, {0, 0, 1280, 1024}},
        {"taller than the display, kept", {10, 20, 840, 1400}, one, false, {10, 20, 840, 1400}},
        {"taller and below the display", {10, 5000, 840, 1400}, one, false, {10, 924, 840, 1400}},
        {"hanging off the bottom", {100, 900, 840, 700}, one, false, {100, 324, 840, 700}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ui::WindowPlacement::fit(c.stored, c.displays, c.mayShrink)) << c.name;
}

class MainWindowPlacementTest : public test_support::MainWindowFixture
{
};

TEST_F(MainWindowPlacementTest, AMainWindowStoredOffScreenOpensOnScreen)
{
    auto* preferences = base::PreferencesData::getInstance();
    preferences->setInt("MainWindowPositionX", 50000);
    preferences->setInt("MainWindowPositionY", -50000);
    preferences->setInt("MainWindowHeight", 700);
    ui::MainWindowManager::getInstance()->createMainWindow();
    const auto* window = ui::MainWindowManager::getInstance()->getMainWindow();
    const auto screen = juce::Desktop::getInstance().getDisplays().getTotalBounds(true);
    // The window must lie wholly within the displays, while its stored height of 700 is kept.
    EXPECT_TRUE(screen.contains(window->getBounds())) << window->getBounds().toString();
    EXPECT_EQ(700, window->getHeight());
}

TEST_F(MainWindowPlacementTest, AFramedWindowOpensWhereItsFrameWasLastTime)
{
    // A window manager puts the frame of a new window at the position asked for and the
    // window inside it; the position stored is the frame's, so the window comes back where it was.
    auto* preferences = base::PreferencesData::getInstance();
    preferences->setInt("MainWindowPositionX", 100);
    preferences->setInt("MainWindowPositionY", 50);
    preferences->setInt("MainWindowHeight", 700);
    const juce::BorderSize<int> frame(20, 1, 1, 1);
    // The second round opens from what the first round stored when its window was deleted.
    for (int start = 0; start < 2; ++start)
    {
        auto* windows = ui::MainWindowManager::getInstance();
        windows->createMainWindow();
        auto& window = *windows->getMainWindow();
        // The window needs a peer before it can be framed.
        ASSERT_TRUE(test_support::pumpUntil([&] { return window.getPeer() != nullptr; }));
        // The window settles on the screen before it is framed.
        test_support::pumpMessages(300);
        EXPECT_EQ(juce::Point<int>(100, 50), window.getPosition()) << start;
        // A frame of 20 above and 1 on each side moves the window to (100 + 1, 50 + 20).
        test_support::NativeWindow::frame(window, frame);
        EXPECT_TRUE(
            test_support::pumpUntil([&] { return window.getPosition() == juce::Point<int>(101, 70); }))
            << window.getPosition().toString();
        // Deleting the window stores the frame's position (100, 50), not the window's (101, 70).
        windows->deleteMainWindow();
        EXPECT_EQ(100, preferences->getInt("MainWindowPositionX", -1)) << start;
        EXPECT_EQ(50, preferences->getInt("MainWindowPositionY", -1)) << start;
    }
}

TEST(RememberedBoundsTest, TheFramePositionIsTheWindowsLessTheFrameAboveAndLeft)
{
    // The left and top frame sizes are subtracted: (101 - 1, 70 - 20).
    EXPECT_EQ(juce::Point<int>(100, 50), ui::RememberedBounds::framePosition({101, 70}, {20, 1, 1, 1}));
    // An empty frame leaves the position as it is, including a negative x.
    EXPECT_EQ(juce::Point<int>(-5, 0), ui::RememberedBounds::framePosition({-5, 0}, {}));
}

} // namespace
