/*
 * Renames one library program by setting the stored name on the program that ProgramEditAction
 * supplies, which was built from the captured current program.
 */
#include "editing/SetProgramNameAction.h"

namespace editing
{

SetProgramNameAction::SetProgramNameAction(int number, const juce::String& newName,
                                           const data::ProgramData& currentProgram)
    : ProgramEditAction(number, currentProgram), name(newName)
{
}

void SetProgramNameAction::apply()
{
    program().setProgramName(name);
}

} // namespace editing
