/*
 * Sets one favorite slot. apply reads the slot's old program every time it runs, so a redo after
 * an undo captures the value again and restore puts it back.
 */
#include "editing/SetFavoriteParameterAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetFavoriteParameterAction::SetFavoriteParameterAction(int bankNumber, int slotNumber, int programNumber)
    : bank(bankNumber), slot(slotNumber), newProgram(programNumber)
{
}

void SetFavoriteParameterAction::apply()
{
    auto& favorites = library().getFavoriteData();
    oldProgram = favorites.getFavorite(bank, slot);
    favorites.setFavorite(bank, slot, newProgram);
}

void SetFavoriteParameterAction::restore()
{
    library().getFavoriteData().setFavorite(bank, slot, oldProgram);
}

} // namespace editing
