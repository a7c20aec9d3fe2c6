#pragma once

#include "data/ProgramData.h"

#include <map>
#include <vector>

namespace ui
{

// Turns the program list's selections and drops into current-program changes and undo steps.
class ProgramListControllerInterface
{
public:
    virtual ~ProgramListControllerInterface() = default;

    // Exactly one selected program becomes the current program; otherwise there is none.
    virtual void updateCurrentProgram() = 0;
    virtual void clearCurrentProgram() = 0;
    // One "DragInsert" step: row i gets the old program order[i]; favorites follow.
    virtual void insertPrograms(const std::vector<int>& order) = 0;
    // One "DragCopy" step from a copy of the library taken first.
    virtual void copyPrograms(const std::map<int, int>& targetToSource) = 0;
    // One "DragCopyPreset" step; codes are (preset index * 1024) + program number.
    virtual void copyPresetPrograms(const std::map<int, int>& targetToCode) = 0;
    // One "DragCopyHistory" step.
    virtual void copyHistoryPrograms(const std::map<int, data::ProgramData>& targetToProgram) = 0;
};

} // namespace ui
