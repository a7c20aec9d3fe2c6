#pragma once

#include "data/PresetLibrary.h"
#include "editing/LibraryEdits.h"
#include "ui/ProgramListControllerInterface.h"

namespace x58147_ui
{

// Makes the single selected program current, and hands the program list's drops
// to the library edits, one undo step each.
class ProgramListController : public ui::ProgramListControllerInterface
{
public:
    explicit ProgramListController(x58147_data::PresetLibrary& presets);

    void updateCurrentProgram() override;
    void clearCurrentProgram() override;
    void insertPrograms(const std::vector<int>& order) override;
    void copyPrograms(const std::map<int, int>& targetToSource) override;
    void copyPresetPrograms(const std::map<int, int>& targetToCode) override;
    void copyHistoryPrograms(const std::map<int, x58147_data::ProgramData>& targetToProgram) override
    {
        editing::LibraryEdits::copyHistoryPrograms(targetToProgram);
    }

private:
    x58147_data::PresetLibrary& presets;
};

} // namespace x58147_ui
