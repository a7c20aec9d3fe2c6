/*
 * Supplies the command-line tool's command list, which here is always empty.
 */
#include "application/CommandLineTool.h"

namespace x58147_application
{

std::vector<CliCommand> scalaCliCommands()
{
    return {};
}

} // namespace x58147_application
