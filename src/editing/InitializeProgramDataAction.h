#pragma once

#include "editing/ProgramEditAction.h"

namespace editing
{

// Clears one library program to the init program; its information stays.
class InitializeProgramDataAction : public ProgramEditAction
{
public:
    explicit InitializeProgramDataAction(int programNumber);

    int getSizeInUnits() override { return 516; }

protected:
    void apply() override;
};

} // namespace editing
