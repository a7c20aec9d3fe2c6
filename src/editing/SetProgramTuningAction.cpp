/*
 * Sets one library program's raw tuning value on the program that ProgramEditAction supplies,
 * which was built from the captured current program.
 */
#include "editing/SetProgramTuningAction.h"

namespace editing
{

SetProgramTuningAction::SetProgramTuningAction(int number, int newRawTuning,
                                               const data::ProgramData& currentProgram)
    : ProgramEditAction(number, currentProgram), rawTuning(newRawTuning)
{
}

void SetProgramTuningAction::apply()
{
    program().setTuning(rawTuning);
}

} // namespace editing
