#pragma once

#include "data/ProgramData.h"
#include "editing/LibraryEditAction.h"

namespace editing
{

// A change of one library program whose undo puts a saved copy back.
class ProgramEditAction : public LibraryEditAction
{
protected:
    ProgramEditAction(int programNumber, const data::ProgramData& savedProgram);

    data::ProgramData& program();
    void restore() override;

    data::ProgramData saved;

private:
    int programNumber;
};

} // namespace editing
