#include "ui/ProgramListController.h"

#include "data/CurrentProgramData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/LibraryEdits.h"
#include "ui/PresetDataDragItem.h"

namespace x58147_ui
{

ProgramListController::ProgramListController(x58147_data::PresetLibrary& presets) : presets(presets) {}

void ProgramListController::updateCurrentProgram()
{
    const auto* selection = ui::SelectedProgramStatus::getInstance();
    if (selection->getNumSelected() == 1)
        x58147_data::CurrentProgramData::getInstance()->setLibraryProgram(selection->getSelected(0));
    else
        clearCurrentProgram();
}

void ProgramListController::clearCurrentProgram()
{
    auto* current = x58147_data::CurrentProgramData::getInstance();
    if (current->getMode() != x58147_data::CurrentProgramData::noProgram)
        current->clear();
}

void ProgramListController::insertPrograms(const std::vector<int>& order)
{
    editing::LibraryEdits::movePrograms(order);
}

void ProgramListController::copyPrograms(const std::map<int, int>& targetToSource)
{
    editing::LibraryEdits::copyPrograms(targetToSource);
}

void ProgramListController::copyPresetPrograms(const std::map<int, int>& targetToCode)
{
    std::map<int, x58147_data::ProgramData> targetToProgram;
    for (const auto& [target, code] : targetToCode)
        targetToProgram.emplace(target, presets.getPreset(code / ui::PresetDataDragItem::programsPerPreset)
                                            .getProgram(code % ui::PresetDataDragItem::programsPerPreset));
    editing::LibraryEdits::copyPresetPrograms(targetToProgram);
}

} // namespace x58147_ui
