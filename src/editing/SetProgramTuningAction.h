#pragma once

#include "editing/ProgramEditAction.h"

namespace x58147_action
{

// Sets the raw microtuning value (byte 78) of one library program.
class SetProgramTuningAction : public ProgramEditAction
{
public:
    // `currentProgram` is the program as it is now; undo puts it back.
    SetProgramTuningAction(int programNumber, int newRawTuning,
                           const x58147_data::ProgramData& currentProgram);

    int getSizeInUnits() override { return 518; }

protected:
    void apply() override;

private:
    int rawTuning;
};

} // namespace x58147_action
