#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// The size limits of a window with the native title bar, in the interface's units. The
// framework tells a constrainer's limits to the window manager in the display's own pixels,
// leaving out the interface size, and less the frame: a window 840 wide at most was held to
// 838 pixels, half its content at 200 %. This constrainer keeps the limits the framework reads
// at what gives the window manager the window's real limits, following the interface size and
// the frame, and keeps the real limits itself where the framework constrains the window.
class WindowSizeLimits : public juce::ComponentBoundsConstrainer
{
public:
    void setLimits(juce::Point<int> minimum, juce::Point<int> maximum);

    // Follows the interface size, the display's scale and the frame of the window now; true
    // when what the window manager is to be told changed.
    bool follow(juce::Component& window);

    // The limit to set for the framework so that the window manager is told `limit` in the
    // interface's units: scaled by the interface size and the display's scale, in the display's
    // scale, the frame added back.
    static int limitToTell(int limit, double interfaceScale, double displayScale, int frame);

    void checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                     const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                     bool isStretchingBottom, bool isStretchingRight) override;

private:
    juce::Point<int> minimumSize{1, 1};
    juce::Point<int> maximumSize{1 << 16, 1 << 16};
};

} // namespace ui
