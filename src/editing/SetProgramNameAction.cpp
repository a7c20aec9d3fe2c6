#include "editing/SetProgramNameAction.h"

namespace x58147_action
{

SetProgramNameAction::SetProgramNameAction(int number, const juce::String& newName,
                                           const x58147_data::ProgramData& currentProgram)
    : ProgramEditAction(number, currentProgram), name(newName)
{
}

void SetProgramNameAction::apply()
{
    program().setProgramName(name);
}

} // namespace x58147_action
