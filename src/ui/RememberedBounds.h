#pragma once

#include "ui/WindowPlacement.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Follows a window's bounds while it lives and stores the last ones under its
// preference keys when it goes with the window, so the next run opens it there.
class RememberedBounds : private juce::ComponentListener
{
public:
    RememberedBounds(juce::Component& window, const WindowPlacement::BoundsKeys& keys);
    ~RememberedBounds() override;

private:
    void componentMovedOrResized(juce::Component& component, bool wasMoved, bool wasResized) override;

    juce::Component& window;
    const WindowPlacement::BoundsKeys keys;
    juce::Rectangle<int> bounds;

    JUCE_DECLARE_NON_COPYABLE(RememberedBounds)
};

} // namespace ui
