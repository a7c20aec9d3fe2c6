/*
 * Gives the command-line tool an empty list of transport commands.
 */
#include "application/CommandLineTool.h"

namespace x58147_application
{

std::vector<CliCommand> transportCliCommands()
{
    return {};
}

} // namespace x58147_application
