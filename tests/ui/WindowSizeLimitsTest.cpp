/*
 * Checks WindowSizeLimits in two ways. limitToTell must give a number that, after the framework's
 * own handling (modelled by told), comes out as the window's real limit in pixels.
 * setBoundsForComponent must clamp a component's requested size between the minimum and maximum
 * set.
 */
#include "ui/WindowSizeLimits.h"

#include <gtest/gtest.h>

namespace
{

// What the framework tells the window manager of a limit it reads.
int told(int limit, double displayScale, int frame)
{
    // Scales by the display, truncates to an int, then takes off the frame.
    return static_cast<int>(displayScale * limit) - frame;
}

TEST(WindowSizeLimitsTest, TheWindowManagerIsToldTheWindowsRealLimitInPixels)
{
    struct Case
    {
        int limit;
        double interfaceScale;
        double displayScale;
        int frame;
        int pixels;
    };
    // Each case expects limit × interface scale × display scale, whatever the frame. For example,
    // 620 × 1.5 × 2.0 = 1860 with a 50-pixel frame.
    const Case cases[] = {
        {840, 1.0, 1.0, 0, 840},   {840, 1.0, 1.0, 2, 840},   {840, 2.0, 1.0, 2, 1680},
        {840, 1.25, 1.0, 2, 1050}, {620, 2.0, 1.0, 25, 1240}, {840, 1.0, 1.5, 3, 1260},
        {620, 1.5, 2.0, 50, 1860},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pixels,
                  told(ui::WindowSizeLimits::limitToTell(c.limit, c.interfaceScale, c.displayScale, c.frame),
                       c.displayScale, c.frame))
            << c.limit << " at " << c.interfaceScale << " on " << c.displayScale << ", frame " << c.frame;
}

TEST(WindowSizeLimitsTest, TheWindowItselfIsHeldToTheRealLimits)
{
    ui::WindowSizeLimits limits;
    // Minimum 840 by 620 and maximum 840 by 1400.
    limits.setLimits({840, 620}, {840, 1400});
    juce::Component window;
    window.setBounds(10, 20, 840, 700);
    // A request larger than the maximum is held to 840 by 1400 at the same position.
    limits.setBoundsForComponent(&window, {10, 20, 1000, 2000}, false, false, false, false);
    EXPECT_EQ(juce::Rectangle<int>(10, 20, 840, 1400), window.getBounds());
    // A request smaller than the minimum is raised to 840 by 620.
    limits.setBoundsForComponent(&window, {10, 20, 300, 300}, false, false, false, false);
    EXPECT_EQ(juce::Rectangle<int>(10, 20, 840, 620), window.getBounds());
}

} // namespace
