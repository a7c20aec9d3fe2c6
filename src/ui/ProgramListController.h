#pragma once

#include "data/PresetLibrary.h"
#include "editing/LibraryEdits.h"
#include "ui/ProgramListControllerInterface.h"

namespace ui
{

// Makes the single selected program current, and hands the program list's drops
// to the library edits, one undo step each.
class ProgramListController : public ProgramListControllerInterface
{
public:
    explicit ProgramListController(data::PresetLibrary& presets);

    void updateCurrentProgram() override;
    void clearCurrentProgram() override;
    void insertPrograms(const std::vector<int>& order) override;
    void copyPrograms(const std::map<int, int>& targetToSource) override;
    void copyPresetPrograms(const std::map<int, int>& targetToCode) override;
    void copyHistoryPrograms(const std::map<int, data::ProgramData>& targetToProgram) override
    {
        editing::LibraryEdits::copyHistoryPrograms(targetToProgram);
    }

private:
    data::PresetLibrary& presets;
};

} // namespace ui
