#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui
{

// A drag inside the system: a var array of the item type name and an array of integers.
class DragItemDescription
{
public:
    static juce::var create(const juce::String& typeName, const std::vector<int>& numbers);

    // True, with the integers, when the description is of that type.
    static bool read(const juce::var& description, const juce::String& typeName, std::vector<int>& numbers);
};

} // namespace ui
