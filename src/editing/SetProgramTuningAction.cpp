#include "editing/SetProgramTuningAction.h"

namespace x58147_action
{

SetProgramTuningAction::SetProgramTuningAction(int number, int newRawTuning,
                                               const x58147_data::ProgramData& currentProgram)
    : ProgramEditAction(number, currentProgram), rawTuning(newRawTuning)
{
}

void SetProgramTuningAction::apply()
{
    program().setTuning(rawTuning);
}

} // namespace x58147_action
