#pragma once

#include "data/ProgramData.h"

#include <vector>

namespace ui
{

// Told what was dropped on a DraggableTableListBox and where.
class DraggableTableListBoxListener
{
public:
    virtual ~DraggableTableListBoxListener() = default;
    // Library programs, ascending; `insertionIndex` 0-200 or -1, `row` the row under the mouse or -1.
    virtual void programsDropped(const std::vector<int>& programs, int insertionIndex, int row,
                                 bool copy) = 0;
    // Preset program codes onto the row under the mouse (or -1).
    virtual void presetsDropped(const std::vector<int>& codes, int row) = 0;
    // Programs from the sound history onto the row under the mouse (or -1).
    virtual void historyProgramsDropped(const std::vector<data::ProgramData>& programs, int row) = 0;
};

} // namespace ui
