/*
 * Replaces one library program through ReplaceRecordAction. The target is the program at the
 * number given to the constructor.
 */
#include "editing/SetProgramDataAction.h"

#include "data/LibraryData.h"

namespace editing
{

SetProgramDataAction::SetProgramDataAction(int number, const data::ProgramData& newProgram)
    : ReplaceRecordAction(newProgram), programNumber(number)
{
}

data::ProgramData& SetProgramDataAction::target()
{
    return library().getProgram(programNumber);
}

} // namespace editing
