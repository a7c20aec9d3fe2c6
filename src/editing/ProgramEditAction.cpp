#include "editing/ProgramEditAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

ProgramEditAction::ProgramEditAction(int number, const x58147_data::ProgramData& savedProgram)
    : saved(savedProgram), programNumber(number)
{
}

x58147_data::ProgramData& ProgramEditAction::program()
{
    return library().getProgram(programNumber);
}

void ProgramEditAction::restore()
{
    program() = saved;
}

} // namespace x58147_action
