/*
 * Gives the command-line tool the file commands; the returned list is empty.
 */
#include "application/CommandLineTool.h"

namespace x58147_application
{

std::vector<CliCommand> fileCliCommands()
{
    return {};
}

} // namespace x58147_application
