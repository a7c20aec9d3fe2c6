#include "ui/ProgramListController.h"

#include "data/CurrentProgramData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/SetFavoriteParameterAction.h"
#include "editing/SetProgramDataAction.h"
#include "ui/PresetDataDragItem.h"

#include <algorithm>

namespace x58147_ui
{

ProgramListController::ProgramListController(x58147_data::LibraryData& library,
                                             x58147_data::PresetLibrary& presets)
    : library(library), presets(presets)
{
}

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
    const x58147_data::LibraryData copy(library);
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragInsert");
    for (int row = 0; row < static_cast<int>(order.size()); ++row)
        if (order[static_cast<size_t>(row)] != row)
            undoManager->perform(new x58147_action::SetProgramDataAction(
                row, copy.getProgram(order[static_cast<size_t>(row)])));

    const auto& favorites = copy.getFavoriteData();
    for (int slot = 0; slot < x58147_data::FavoriteData::numSlots; ++slot)
    {
        const auto program = favorites.getFavorite(0, slot);
        const auto found = std::find(order.begin(), order.end(), program);
        const auto position = found == order.end() ? 0 : static_cast<int>(found - order.begin());
        if (position != program)
            undoManager->perform(new x58147_action::SetFavoriteParameterAction(0, slot, position));
    }
}

void ProgramListController::copyPrograms(const std::map<int, int>& targetToSource)
{
    const x58147_data::LibraryData copy(library);
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragCopy");
    for (const auto& [target, source] : targetToSource)
        undoManager->perform(new x58147_action::SetProgramDataAction(target, copy.getProgram(source)));
}

void ProgramListController::copyPresetPrograms(const std::map<int, int>& targetToCode)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragCopyPreset");
    for (const auto& [target, code] : targetToCode)
    {
        const auto& program = presets.getPreset(code / ui::PresetDataDragItem::programsPerPreset)
                                  .getProgram(code % ui::PresetDataDragItem::programsPerPreset);
        undoManager->perform(new x58147_action::SetProgramDataAction(target, program));
    }
}

} // namespace x58147_ui
