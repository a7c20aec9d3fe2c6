#pragma once

#include "ui/WindowPlacement.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Follows a window's bounds while it lives and stores the last ones under its
// preference keys when it goes with the window, so the next run opens it there: the
// position of its frame (where a window manager puts a new window's frame) and the size
// of the window itself.
class RememberedBounds : private juce::ComponentListener
{
public:
    RememberedBounds(juce::Component& window, const WindowPlacement::BoundsKeys& keys);
    ~RememberedBounds() override;

    // Where the frame around a window at that position starts.
    static juce::Point<int> framePosition(juce::Point<int> windowPosition, juce::BorderSize<int> frame);

private:
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;
    void followFrame();

    juce::Component& window;
    const WindowPlacement::BoundsKeys keys;
    juce::Rectangle<int> bounds;
    juce::BorderSize<int> frame;

    JUCE_DECLARE_NON_COPYABLE(RememberedBounds)
};

} // namespace ui
