#include "ui/RememberedBounds.h"

namespace ui
{

RememberedBounds::RememberedBounds(juce::Component& windowToFollow,
                                   const WindowPlacement::BoundsKeys& boundsKeys)
    : window(windowToFollow), keys(boundsKeys), bounds(windowToFollow.getBounds())
{
    window.addComponentListener(this);
}

RememberedBounds::~RememberedBounds()
{
    window.removeComponentListener(this);
    followFrame();
    // The framework measures the frame in the display's pixels, without the interface size
    // that the window's position is in.
    const auto scale = static_cast<double>(juce::Desktop::getInstance().getGlobalScaleFactor());
    const juce::BorderSize<int> frameInUnits(
        juce::roundToInt(frame.getTop() / scale), juce::roundToInt(frame.getLeft() / scale),
        juce::roundToInt(frame.getBottom() / scale), juce::roundToInt(frame.getRight() / scale));
    WindowPlacement::store(keys, bounds.withPosition(framePosition(bounds.getPosition(), frameInUnits)));
}

void RememberedBounds::followFrame()
{
    // The frame is known only once the window manager has framed the window, which it may
    // tell after the window has moved into the frame.
    if (const auto* peer = window.getPeer())
        if (const auto size = peer->getFrameSizeIfPresent(); size && !size->isEmpty())
            frame = *size;
}

void RememberedBounds::componentMovedOrResized(juce::Component& component, bool, bool)
{
    bounds = component.getBounds();
    followFrame();
}

// A window manager puts a new window's frame where it is asked to, so the position kept is
// the frame's: the window's own, inside the frame, would come back lower and further right by
// the frame's size at every start.
juce::Point<int> RememberedBounds::framePosition(juce::Point<int> windowPosition, juce::BorderSize<int> frame)
{
    return windowPosition - juce::Point<int>(frame.getLeft(), frame.getTop());
}

} // namespace ui
