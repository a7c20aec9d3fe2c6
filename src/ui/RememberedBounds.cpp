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
    WindowPlacement::store(keys, bounds);
}

void RememberedBounds::componentMovedOrResized(juce::Component& component, bool, bool)
{
    bounds = component.getBounds();
}

} // namespace ui
