#pragma once

#include "data/ProgramData.h"
#include "editing/ReplaceRecordAction.h"

namespace editing
{

// Replaces one library program, bytes and information.
class SetProgramDataAction : public ReplaceRecordAction<data::ProgramData>
{
public:
    SetProgramDataAction(int programNumber, const data::ProgramData& newProgram);

    int getSizeInUnits() override { return 1028; }

protected:
    data::ProgramData& target() override;

private:
    int programNumber;
};

} // namespace editing
