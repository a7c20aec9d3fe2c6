/*
 * Each apply saves the program first, so undo through restore puts back what apply cleared.
 */
#include "editing/InitializeProgramDataAction.h"

namespace editing
{

InitializeProgramDataAction::InitializeProgramDataAction(int number) : ProgramEditAction(number, {}) {}

void InitializeProgramDataAction::apply()
{
    saved = program();
    program().initialize();
}

} // namespace editing
