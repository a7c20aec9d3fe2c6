#pragma once

#include "ui/DragItemDescription.h"

namespace ui
{

// Library program numbers 0-199 dragged from the program list, ascending.
class ProgramListDragItem
{
public:
    static constexpr const char* typeName = "ProgramListDragItem";

    static juce::var create(const std::vector<int>& numbers)
    {
        return DragItemDescription::create(typeName, numbers);
    }
    static bool read(const juce::var& description, std::vector<int>& numbers)
    {
        return DragItemDescription::read(description, typeName, numbers);
    }
};

} // namespace ui
