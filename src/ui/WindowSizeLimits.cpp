/*
 * Keeps a window's size limits in interface units and converts them to the values the framework
 * passes on to the window manager. setLimits stores the real limits; follow recomputes the limits
 * to report from the current interface scale, display scale and frame. checkBounds clamps resizing
 * done by the framework to the real limits.
 */
#include "ui/WindowSizeLimits.h"

namespace ui
{

void WindowSizeLimits::setLimits(juce::Point<int> minimum, juce::Point<int> maximum)
{
    minimumSize = minimum;
    maximumSize = maximum;
    // Sets the unconverted limits until follow converts them for the window's peer.
    setSizeLimits(minimum.x, minimum.y, maximum.x, maximum.y);
}

int WindowSizeLimits::limitToTell(int limit, double interfaceScale, double displayScale, int frame)
{
    // The framework tells (int) (displayScale * told) - frame.
    const auto pixels = juce::roundToInt(limit * interfaceScale * displayScale);
    // Limit 840, interface scale 2, display scale 1, frame 2: 1680 pixels, (1680 + 2) / 1 gives
    // 1682, and the framework tells 1682 - 2 = 1680. Rounding up keeps the truncated product from
    // falling below the target, and the tiny epsilon keeps an exact quotient such as 1260 / 1.5 =
    // 840 from being pushed to 841.
    return static_cast<int>(std::ceil((pixels + frame) / displayScale - 1.0e-9));
}

bool WindowSizeLimits::follow(juce::Component& window)
{
    const auto interfaceScale = static_cast<double>(juce::Desktop::getInstance().getGlobalScaleFactor());
    // Without a peer, the display scale stays 1 and the frame stays zero.
    auto displayScale = 1.0;
    juce::BorderSize<int> frame;
    if (auto* peer = window.getPeer())
    {
        displayScale = peer->getPlatformScaleFactor();
        if (const auto size = peer->getFrameSizeIfPresent())
            frame = *size;
    }
    const auto told = [&](int limit, int frameSize)
    { return limitToTell(limit, interfaceScale, displayScale, frameSize); };
    const auto minimumWidth = told(minimumSize.x, frame.getLeftAndRight());
    const auto minimumHeight = told(minimumSize.y, frame.getTopAndBottom());
    const auto maximumWidth = told(maximumSize.x, frame.getLeftAndRight());
    const auto maximumHeight = told(maximumSize.y, frame.getTopAndBottom());
    // Returns false without resetting the limits when nothing changed.
    if (minimumWidth == getMinimumWidth() && minimumHeight == getMinimumHeight() &&
        maximumWidth == getMaximumWidth() && maximumHeight == getMaximumHeight())
        return false;
    setSizeLimits(minimumWidth, minimumHeight, maximumWidth, maximumHeight);
    return true;
}

void WindowSizeLimits::checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>&,
                                   const juce::Rectangle<int>&, bool isStretchingTop, bool isStretchingLeft,
                                   bool, bool)
{
    // Clamps to the real limits, not to the converted ones set for the framework.
    const auto width = juce::jlimit(minimumSize.x, maximumSize.x, bounds.getWidth());
    const auto height = juce::jlimit(minimumSize.y, maximumSize.y, bounds.getHeight());
    // When the left edge is dragged, the right edge stays fixed and the left edge moves instead;
    // the top edge is handled the same way below.
    if (isStretchingLeft)
        bounds.setLeft(bounds.getRight() - width);
    else
        bounds.setWidth(width);
    if (isStretchingTop)
        bounds.setTop(bounds.getBottom() - height);
    else
        bounds.setHeight(height);
}

} // namespace ui
