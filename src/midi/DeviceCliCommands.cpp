/*
 * Gives the command-line tool an empty list of device commands.
 */
#include "application/CommandLineTool.h"

namespace x58147_application
{

std::vector<CliCommand> deviceCliCommands()
{
    return {};
}

} // namespace x58147_application
