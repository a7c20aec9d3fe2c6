/*
 * Dispatches one invocation of the tool. The first argument picks a command from the lists each
 * subsystem contributes, and the remaining arguments go to that command's run function, whose
 * return value is the exit status. One CliHistory object is created per invocation and handed to
 * the command lists, so every command of a run shares it. Version and help requests are answered
 * before any command is looked up.
 */
#include "cli/CommandLineTool.h"

#include "cli/CliHistory.h"
#include "cli/CliText.h"

#include <ostream>

namespace cli
{

juce::File argumentFile(const juce::String& argument)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(argument);
}

bool inputFileExists(const juce::File& file, std::ostream& err)
{
    if (file.existsAsFile())
        return true;
    failure(err, "no such file: " + CliText::printable(file.getFullPathName()));
    return false;
}

std::vector<CliCommand> CommandLineTool::allCommands(CliHistory& history)
{
    std::vector<CliCommand> commands;
    // Commands are collected in this fixed order. run takes the first whose name matches, so a
    // repeated name in a later list is never reached.
    for (auto&& list : {fileCliCommands(history), scalaCliCommands(history), transportCliCommands(),
                        deviceCliCommands(history), historyCliCommands(history), sysExCliCommands(history)})
        for (const auto& command : list)
            commands.push_back(command);
    return commands;
}

static void printOverview(std::ostream& out)
{
    out << "usage: selvarine-cli COMMAND [ARGS...]\n"
           "       selvarine-cli --version\n"
           "       selvarine-cli COMMAND --help\n\ncommands:\n";
    // Only the usage lines are read: the history is never opened.
    CliHistory history;
    for (const auto& command : CommandLineTool::allCommands(history))
        out << "  " << command.usage << "\n";
}

int CommandLineTool::run(const juce::StringArray& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() < 2)
    {
        printOverview(err);
        return usageError;
    }

    const auto first = arguments[1];
    if (first == "--version")
    {
        out << JUCE_APPLICATION_NAME_STRING " " JUCE_APPLICATION_VERSION_STRING "\n";
        return 0;
    }
    if (first == "--help" || first == "-h" || first == "help")
    {
        printOverview(out);
        return 0;
    }

    CliHistory history;
    for (const auto& command : allCommands(history))
    {
        if (command.name != first)
            continue;
        juce::StringArray rest;
        for (int i = 2; i < arguments.size(); ++i)
            rest.add(arguments[i]);
        // A help flag anywhere after the command wins over running it, even where it would be an
        // option's value.
        if (rest.contains("--help") || rest.contains("-h"))
        {
            out << "usage: selvarine-cli " << command.usage << "\n\n" << command.help << "\n";
            return 0;
        }
        return command.run(rest, out, err);
    }

    // An unknown command prints the problem and then the overview on the error stream, leaving
    // standard output empty.
    usageProblem(err, "unknown command '" + first + "'");
    printOverview(err);
    return usageError;
}

} // namespace cli
