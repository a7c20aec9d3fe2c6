/*
 * Holds the preset library and passes the program list's requests on. Selection changes go to
 * CurrentProgramData, and drop maps go to LibraryEdits.
 */
#include "ui/ProgramListController.h"

#include "data/CurrentProgramData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/LibraryEdits.h"
#include "ui/PresetDataDragItem.h"

namespace ui
{

ProgramListController::ProgramListController(data::PresetLibrary& presets) : presets(presets) {}

void ProgramListController::updateCurrentProgram()
{
    const auto* selection = data::SelectedProgramStatus::getInstance();
    // Reads the published selection, so callers must publish it first.
    if (selection->getNumSelected() == 1)
        data::CurrentProgramData::getInstance()->setLibraryProgram(selection->getSelected(0));
    else
        clearCurrentProgram();
}

void ProgramListController::clearCurrentProgram()
{
    auto* current = data::CurrentProgramData::getInstance();
    // Clears only when a program is current, so repeated calls do nothing more.
    if (current->getMode() != data::CurrentProgramData::noProgram)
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
    std::map<int, data::ProgramData> targetToProgram;
    // Each code splits into a preset and a program. If programsPerPreset is 1024, as the interface
    // comment says, code 2051 gives preset 2, program 3.
    for (const auto& [target, code] : targetToCode)
        targetToProgram.emplace(target, presets.getPreset(code / PresetDataDragItem::programsPerPreset)
                                            .getProgram(code % PresetDataDragItem::programsPerPreset));
    editing::LibraryEdits::copyPresetPrograms(targetToProgram);
}

} // namespace ui
