#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The size the whole interface is drawn at, in percent of its designed size: every
// window and dialog grows with it. The default follows the desktop's own scale.
class InterfaceScale
{
public:
    static constexpr std::array<int, 4> sizes{100, 125, 150, 200};

    // The size from the desktop: GDK_SCALE, else Xft.dpi of the X resources (96 dpi
    // is 100 %), else the framework's scale of the main display.
    static int desktopPercent();

    // The size that GDK_SCALE's value or the X resources' text ask for; 0 when neither does.
    static int percentFor(const juce::String& gdkScale, const juce::String& xResources);

    // The one of sizes nearest to percent (the smaller of two as near).
    static int nearestSize(double percent);

    // The size stored in the preferences, or the desktop's while none is stored.
    static int chosenPercent();

    // Draws every window and dialog, those open and those to come, at percent: a window
    // open now keeps its place on the screen and its size in the interface's units, so
    // its native window grows or shrinks at once.
    static void apply(int percent);

    // Where a window of those bounds goes when the scale factor changes from old to new, on a
    // display of that area (in the new units): where it was on the screen, as far as it fits.
    static juce::Rectangle<int> boundsAfterChange(juce::Rectangle<int> bounds, double oldFactor,
                                                  double newFactor, juce::Rectangle<int> display);
};

} // namespace ui
