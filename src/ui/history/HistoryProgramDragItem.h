#pragma once

#include "data/ProgramData.h"

#include <juce_core/juce_core.h>
#include <vector>

namespace ui
{

// Programs dragged from the History window. The description carries the programs
// themselves (each as its serialized block), so a drop needs no database.
class HistoryProgramDragItem
{
public:
    static constexpr const char* typeName = "HistoryProgramDragItem";

    // Whether the description is of this type, without reading the programs.
    static bool describes(const juce::var& description);
    static juce::var create(const std::vector<data::ProgramData>& programs);
    // True, with the programs, when the description is of this type and every block reads.
    static bool read(const juce::var& description, std::vector<data::ProgramData>& programs);
};

} // namespace ui
