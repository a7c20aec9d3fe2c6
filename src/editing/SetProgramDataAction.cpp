#include "editing/SetProgramDataAction.h"

#include "data/LibraryData.h"

namespace x58147_action
{

SetProgramDataAction::SetProgramDataAction(int number, const x58147_data::ProgramData& newProgram)
    : ReplaceRecordAction(newProgram), programNumber(number)
{
}

x58147_data::ProgramData& SetProgramDataAction::target()
{
    return library().getProgram(programNumber);
}

} // namespace x58147_action
