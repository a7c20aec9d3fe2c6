#pragma once

#include "editing/ProgramEditAction.h"

namespace editing
{

// Sets the raw microtuning value (byte 78) of one library program.
class SetProgramTuningAction : public ProgramEditAction
{
public:
    // `currentProgram` is the program as it is now; undo puts it back.
    SetProgramTuningAction(int programNumber, int newRawTuning, const data::ProgramData& currentProgram);

    int getSizeInUnits() override { return 518; }

protected:
    void apply() override;

private:
    int rawTuning;
};

} // namespace editing
