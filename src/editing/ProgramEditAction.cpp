/*
 * Holds a program number and a saved copy of that program. Undo assigns the saved copy back to the
 * number's current slot in the live library.
 */
#include "editing/ProgramEditAction.h"

#include "data/LibraryData.h"

namespace editing
{

ProgramEditAction::ProgramEditAction(int number, const data::ProgramData& savedProgram)
    : saved(savedProgram), programNumber(number)
{
}

data::ProgramData& ProgramEditAction::program()
{
    return library().getProgram(programNumber);
}

void ProgramEditAction::restore()
{
    program() = saved;
}

} // namespace editing
