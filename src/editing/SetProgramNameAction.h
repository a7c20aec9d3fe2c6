#pragma once

#include "editing/ProgramEditAction.h"

namespace editing
{

// Renames one library program (12 characters, padded with spaces).
class SetProgramNameAction : public ProgramEditAction
{
public:
    // `currentProgram` is the program as it is now; undo puts it back.
    SetProgramNameAction(int programNumber, const juce::String& newName,
                         const data::ProgramData& currentProgram);

    int getSizeInUnits() override { return 536; }

protected:
    void apply() override;

private:
    juce::String name;
};

} // namespace editing
