#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <optional>

namespace ui
{

// Where a window whose bounds were stored in an earlier run goes now: inside
// a display that is there, so a position saved on a monitor that is gone comes
// back on screen, while a position on a monitor left of or above the main one
// (negative coordinates) is kept.
class WindowPlacement
{
public:
    // The display holding the stored rectangle's centre (else the one it
    // overlaps most, else the first) takes it, moved to lie inside. A window
    // larger than the display shrinks to it when `mayShrink`, else keeps its
    // size and its position while its top left corner (and so its title bar)
    // is on the display.
    static juce::Rectangle<int> fit(juce::Rectangle<int> stored,
                                    const juce::Array<juce::Rectangle<int>>& displays, bool mayShrink);

    // The same over the user areas of the displays connected now.
    static juce::Rectangle<int> fitOnDesktop(juce::Rectangle<int> stored, bool mayShrink);

    // The stored position, or nothing when either coordinate is missing.
    static std::optional<juce::Point<int>> storedPosition(const char* keyX, const char* keyY);

    // The preference keys under which a window's bounds are kept.
    struct BoundsKeys
    {
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };

    // Gives a window its stored size (its own where none is stored), at least the minimum,
    // at the stored position or else centred, on a display that is there.
    static void restore(juce::Component& window, const BoundsKeys& keys, juce::Point<int> minimumSize);
    static void store(const BoundsKeys& keys, juce::Rectangle<int> bounds);
};

} // namespace ui
