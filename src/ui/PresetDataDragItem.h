#pragma once

#include <juce_core/juce_core.h>

namespace ui
{

// The drag description of preset programs: an array of the type name and an
// array of codes, (preset index x 1024) + program number.
class PresetDataDragItem
{
public:
    static constexpr const char* typeName = "PresetDataDragItem";

    // Kept to 16 bits, so the preset index is in 0-63.
    static int makeCode(int preset, int program) { return ((preset * 1024) + (program % 1024)) & 0xffff; }

    static juce::var makeDescription(const juce::Array<int>& codes);
    // An array of more than one element: the type name, then an array.
    static bool isDescription(const juce::var& description);
    // The codes of a description; empty for anything else.
    static juce::Array<int> getCodes(const juce::var& description);
};

} // namespace ui
