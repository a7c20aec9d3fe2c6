/*
 * Checks how the interface size in percent is chosen, from desktop settings or from a stored
 * preference, and what applying it does to drawing and to the main window. The pure functions are
 * tested on tables of cases. The window tests create the real main window through the fixture and
 * pump events until its native geometry matches, because the window changes size only after events
 * are handled.
 */
#include "ui/InterfaceScale.h"
#include "TestSupport.h"
#include "application/ApplicationMenuManager.h"
#include "application/MainWindowFixture.h"
#include "application/TemporaryApplicationFolder.h"
#include "base/PreferencesData.h"
#include "ui/BuiltInImages.h"
#include "ui/MainAppWindow.h"
#include "ui/MainComponent.h"
#include "ui/MainWindowManager.h"
#include "ui/NativeWindow.h"
#include "ui/tuning/KeyboardDisplayComponent.h"

#include <gtest/gtest.h>

using ui::InterfaceScale;

namespace
{

TEST(InterfaceScaleTest, TheDesktopSizeComesFromGdkScaleThenXftDpi)
{
    struct Case
    {
        const char* gdkScale;
        const char* xResources;
        int percent;
    };
    for (const auto& c : {
             // GDK_SCALE wins when it is a whole number above zero, with spaces allowed; otherwise
             // Xft.dpi over 96 gives the percent in steps of 25, kept within 100 to 200: 144 gives
             // 150, 110.5 gives 125, 400 gives 200, 72 gives 100. A fractional GDK_SCALE, an
             // unreadable dpi, a line starting with '!' or no settings at all give 0.
             Case{"2", "Xft.dpi:\t96\n", 200},
             Case{" 1 ", "", 100},
             Case{"", "Xft.antialias:\t1\nXft.dpi:\t144\n", 150},
             Case{"", "Xft.dpi: 120", 125},
             Case{"", "Xft.dpi:\t110.5", 125},
             Case{"", "Xft.dpi:\t400", 200},
             Case{"", "Xft.dpi:\t72", 100},
             Case{"0", "Xft.dpi:\t192", 200},
             Case{"1.5", "", 0},
             Case{"", "Xft.dpi:\tlarge\n!Xft.dpi: 192", 0},
             Case{"", "", 0},
         })
        EXPECT_EQ(c.percent, InterfaceScale::percentFor(c.gdkScale, c.xResources))
            << "GDK_SCALE=\"" << c.gdkScale << "\", resources \"" << c.xResources << "\"";
}

TEST(InterfaceScaleTest, AStoredSizeWinsOverTheDesktopAndAStrayOneIsIgnored)
{
    const test_support::TemporaryApplicationFolder temporary;
    auto* preferences = base::PreferencesData::getInstance();
    // A stored 150 is used as it stands.
    preferences->setInt(base::keys::interfaceSize, 150);
    EXPECT_EQ(150, InterfaceScale::chosenPercent());
    // 170 is not one of the sizes, so the desktop value is used instead.
    preferences->setInt(base::keys::interfaceSize, 170);
    EXPECT_EQ(InterfaceScale::desktopPercent(), InterfaceScale::chosenPercent());
}

// The share of pixels in the picture that are neither the drawing's dark nor its
// light colour: the blur of a picture enlarged from fewer pixels.
double blurredShare(const juce::Image& image)
{
    int blurred = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto brightness = image.getPixelAt(x, y).getBrightness();
            // Brightness between 0.15 and 0.85 counts as neither the dark nor the light of the
            // drawing.
            blurred += brightness > 0.15f && brightness < 0.85f ? 1 : 0;
        }
    return static_cast<double>(blurred) / (image.getWidth() * image.getHeight());
}

TEST(InterfaceScaleTest, AnOctaveBlockDrawnAtTwiceItsSizeKeepsHardEdges)
{
    ui::KeyboardDisplayComponent block(0);
    block.setLit(true);
    block.setBounds(0, 0, ui::KeyboardDisplayComponent::width, ui::KeyboardDisplayComponent::height);
    // A snapshot at scale 2 makes the component draw itself at twice its size instead of enlarging
    // a bitmap.
    const auto twice = block.createComponentSnapshot(block.getLocalBounds(), true, 2.0f);
    ASSERT_EQ(2 * ui::KeyboardDisplayComponent::width, twice.getWidth());
    // The image enlarged would blur every half-pixel key edge over a quarter of the block.
    const auto enlarged = ui::BuiltInImages::get("OctaveBlock").rescaled(twice.getWidth(), twice.getHeight());
    EXPECT_GT(blurredShare(enlarged), 0.1);
    EXPECT_LT(blurredShare(twice), 0.01);
    // This test is not a fixture test, so it resets the singletons itself for the ones after it.
    test_support::resetSingletons();
}

class InterfaceScaleWindowTest : public test_support::MainWindowFixture
{
};

TEST_F(InterfaceScaleWindowTest, TheWindowDecodesOnlyThePicturesItShows)
{
    // The menu manager is created before the main window is.
    application::ApplicationMenuManager::getInstance();
    ui::MainWindowManager::getInstance()->createMainWindow();
    auto* window = ui::MainWindowManager::getInstance()->getMainWindow();
    // Painting the whole window once decodes the pictures it shows; those for other tabs or for
    // the dark scheme stay undecoded.
    window->createComponentSnapshot(window->getLocalBounds());
    EXPECT_TRUE(ui::BuiltInImages::isDecoded("BackgroundLight"));
    for (const auto* unseen : {"BackgroundDark", "TuningDecorationLight", "TuningEditorLight",
                               "TuningEditorDark", "FavoritesPaneDark", "AboutPicture"})
        EXPECT_FALSE(ui::BuiltInImages::isDecoded(unseen)) << unseen;

    // Tab 1 shows the tuning editor, and only its light picture is decoded because the scheme is
    // light.
    window->getMainComponent()->getTabs().setCurrentTabIndex(1);
    window->createComponentSnapshot(window->getLocalBounds());
    EXPECT_TRUE(ui::BuiltInImages::isDecoded("TuningEditorLight"));
    EXPECT_FALSE(ui::BuiltInImages::isDecoded("TuningEditorDark"));
}

TEST_F(InterfaceScaleWindowTest, AnOpenWindowGrowsWithTheSizeAtOnceAndKeepsItsPlace)
{
    application::ApplicationMenuManager::getInstance();
    auto* preferences = base::PreferencesData::getInstance();
    preferences->setInt("MainWindowPositionX", 40);
    preferences->setInt("MainWindowPositionY", 30);
    preferences->setInt("MainWindowHeight", 640);
    // Starting at 100 % makes the 840-pixel width and the stored height the base every case scales
    // from.
    InterfaceScale::apply(100);
    ui::MainWindowManager::getInstance()->createMainWindow();
    auto& window = *ui::MainWindowManager::getInstance()->getMainWindow();
    // The native peer exists only after events are pumped, and geometry can only be read from it.
    ASSERT_TRUE(test_support::pumpUntil([&] { return window.getPeer() != nullptr; }));
    const auto before = test_support::NativeWindow::geometry(window);
    ASSERT_EQ(840, before.getWidth());

    struct Case
    {
        int percent;
        double times;
        juce::Point<int> at;
    };
    // At 200 % the window is larger than the 1280 x 1024 screen: it goes to its top left corner.
    for (const auto c : {Case{125, 1.25, before.getPosition()}, Case{100, 1.0, before.getPosition()},
                         Case{200, 2.0, {0, 0}}})
    {
        InterfaceScale::apply(c.percent);
        // The expected outer size is 840 and the starting height times the factor, rounded: at 125
        // % the width is 1050.
        const auto expected = juce::Rectangle<int>(c.at.x, c.at.y, juce::roundToInt(840 * c.times),
                                                   juce::roundToInt(before.getHeight() * c.times));
        EXPECT_TRUE(test_support::pumpUntil(
            [&] { return test_support::NativeWindow::geometry(window) == expected; }, 2000))
            << c.percent << " %: " << test_support::NativeWindow::geometry(window).toString() << ", not "
            << expected.toString();
        // The content keeps its designed size: all of it shows, larger.
        EXPECT_EQ(840, window.getContentComponent()->getWidth()) << c.percent;
    }
    // Back to 100 % so later tests start unscaled.
    InterfaceScale::apply(100);
}

TEST(InterfaceScaleTest, AWindowKeepsItsPlaceOnTheScreenWhenTheSizeChanges)
{
    struct Case
    {
        juce::Rectangle<int> before;
        double oldFactor;
        double newFactor;
        juce::Rectangle<int> display;
        juce::Rectangle<int> after;
    };
    // The position is scaled by the old factor over the new one while the given size stays, then
    // moved onto the display: 100,40 going from 1.0 to 2.0 gives 50,20, and to 1.25 gives 80,32.
    // In the last case 600,300 halves to 300,150, and x then moves to 240 so that 240 + 400 = 640.
    const Case cases[] = {
        {{100, 40, 840, 620}, 1.0, 2.0, {0, 0, 1280, 1024}, {50, 20, 840, 620}},
        {{100, 40, 840, 620}, 1.0, 1.25, {0, 0, 1536, 1228}, {80, 32, 840, 620}},
        {{50, 20, 840, 620}, 2.0, 1.0, {0, 0, 2560, 2048}, {100, 40, 840, 620}},
        // Larger than the display at the new size: as far up and left as the display goes.
        {{380, 250, 840, 540}, 1.0, 2.0, {0, 0, 800, 500}, {0, 0, 840, 540}},
        // Partly off the display: moved back onto it.
        {{600, 300, 400, 300}, 1.0, 2.0, {0, 0, 640, 512}, {240, 150, 400, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.after, InterfaceScale::boundsAfterChange(c.before, c.oldFactor, c.newFactor, c.display))
            << c.before.toString() << " at " << c.newFactor;
}

} // namespace
