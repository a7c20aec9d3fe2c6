#pragma once

#include "editing/LibraryEditAction.h"

namespace editing
{

// Points one favorite slot at another program.
class SetFavoriteParameterAction : public LibraryEditAction
{
public:
    SetFavoriteParameterAction(int bank, int slot, int programNumber);

    int getSizeInUnits() override { return 20; }

protected:
    void apply() override;
    void restore() override;

private:
    int bank;
    int slot;
    int newProgram;
    int oldProgram = 0;
};

} // namespace editing
