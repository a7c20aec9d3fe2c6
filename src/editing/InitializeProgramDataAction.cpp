#include "editing/InitializeProgramDataAction.h"

namespace x58147_action
{

InitializeProgramDataAction::InitializeProgramDataAction(int number) : ProgramEditAction(number, {}) {}

void InitializeProgramDataAction::apply()
{
    saved = program();
    program().initialize();
}

} // namespace x58147_action
