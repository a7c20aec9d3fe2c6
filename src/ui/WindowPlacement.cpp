/*
 * Restores window bounds from preferences and stores them back. restore reads the size and
 * position and raises the size to the minimum. It passes the result through fitOnDesktop, which
 * collects each display's user area and lets fit choose a display and move the rectangle onto it.
 * store writes the four values as integers.
 */
#include "ui/WindowPlacement.h"

#include "base/PreferencesData.h"

#include <algorithm>
#include <limits>

namespace ui
{

namespace
{

// How much of a window larger than its display stays on the display at least.
constexpr int minimumVisible = 100;

// A window that fits lies wholly inside; a larger one keeps its position while
// its start is on the display.
int placeOnAxis(int position, int size, int start, int length)
{
    if (size <= length)
        return juce::jlimit(start, start + length - size, position);
    // A window 2000 wide on the same display may start from 0 to 1820, which leaves at least 100
    // pixels of it on the display; on a display narrower than 100 it starts exactly at the
    // display's start.
    return juce::jlimit(start, start + juce::jmax(0, length - minimumVisible), position);
}

} // namespace

juce::Rectangle<int> WindowPlacement::fit(juce::Rectangle<int> stored,
                                          const juce::Array<juce::Rectangle<int>>& displays, bool mayShrink)
{
    // With no displays known, the stored rectangle is returned unchanged.
    if (displays.isEmpty())
        return stored;
    auto chosen = displays.getFirst();
    auto largestOverlap = -1LL;
    for (const auto& area : displays)
    {
        // A display holding the centre wins at once, even over a larger overlap with another
        // display.
        if (area.contains(stored.getCentre()))
        {
            chosen = area;
            break;
        }
        const auto overlap = area.getIntersection(stored);
        // Computed in long long so that the width times height product cannot overflow int.
        const auto overlapArea = static_cast<long long>(overlap.getWidth()) * overlap.getHeight();
        // The comparison is strict, so on a tie the earlier display wins; a zero overlap is never
        // chosen, so with no overlap at all the first display stays.
        if (overlapArea > 0 && overlapArea > largestOverlap)
        {
            largestOverlap = overlapArea;
            chosen = area;
        }
    }
    if (mayShrink)
        return stored.constrainedWithin(chosen);
    return stored.withPosition(
        placeOnAxis(stored.getX(), stored.getWidth(), chosen.getX(), chosen.getWidth()),
        placeOnAxis(stored.getY(), stored.getHeight(), chosen.getY(), chosen.getHeight()));
}

juce::Rectangle<int> WindowPlacement::fitOnDesktop(juce::Rectangle<int> stored, bool mayShrink)
{
    juce::Array<juce::Rectangle<int>> areas;
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        areas.add(display.userArea);
    return fit(stored, areas, mayShrink);
}

std::optional<juce::Point<int>> WindowPlacement::storedPosition(const char* keyX, const char* keyY)
{
    // The lowest int marks a missing key, so a stored value equal to it also counts as missing.
    constexpr auto missing = std::numeric_limits<int>::min();
    const auto* preferences = base::PreferencesData::getInstance();
    const auto x = preferences->getInt(keyX, missing);
    const auto y = preferences->getInt(keyY, missing);
    if (x == missing || y == missing)
        return std::nullopt;
    return juce::Point<int>(x, y);
}

void WindowPlacement::restore(juce::Component& window, const BoundsKeys& keys, juce::Point<int> minimumSize)
{
    const auto* preferences = base::PreferencesData::getInstance();
    // Uses the stored size, else the window's current size, raised to at least the minimum.
    const auto width = std::max(minimumSize.x, preferences->getInt(keys.width, window.getWidth()));
    const auto height = std::max(minimumSize.y, preferences->getInt(keys.height, window.getHeight()));
    if (const auto position = storedPosition(keys.x, keys.y))
    {
        window.setBounds(fitOnDesktop({position->x, position->y, width, height}, true));
        return;
    }
    // With no stored position the window is centred first and then fitted like a stored one.
    window.centreWithSize(width, height);
    window.setBounds(fitOnDesktop(window.getBounds(), true));
}

void WindowPlacement::store(const BoundsKeys& keys, juce::Rectangle<int> bounds)
{
    // Does nothing when the preferences no longer exist, without recreating them.
    if (auto* preferences = base::PreferencesData::getInstanceWithoutCreating())
    {
        preferences->setInt(keys.x, bounds.getX());
        preferences->setInt(keys.y, bounds.getY());
        preferences->setInt(keys.width, bounds.getWidth());
        preferences->setInt(keys.height, bounds.getHeight());
    }
}

} // namespace ui
