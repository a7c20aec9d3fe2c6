#pragma once

#include "data/ProgramData.h"
#include "editing/LibraryEditAction.h"

namespace x58147_action
{

// A change of one library program whose undo puts a saved copy back.
class ProgramEditAction : public LibraryEditAction
{
protected:
    ProgramEditAction(int programNumber, const x58147_data::ProgramData& savedProgram);

    x58147_data::ProgramData& program();
    void restore() override;

    x58147_data::ProgramData saved;

private:
    int programNumber;
};

} // namespace x58147_action
