#pragma once

#include "data/ProgramData.h"
#include "editing/ReplaceRecordAction.h"

namespace x58147_action
{

// Replaces one library program, bytes and information.
class SetProgramDataAction : public ReplaceRecordAction<x58147_data::ProgramData>
{
public:
    SetProgramDataAction(int programNumber, const x58147_data::ProgramData& newProgram);

    int getSizeInUnits() override { return 1028; }

protected:
    x58147_data::ProgramData& target() override;

private:
    int programNumber;
};

} // namespace x58147_action
