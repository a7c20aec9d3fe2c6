#pragma once

#include "cli/CliStatus.h"

#include <functional>
#include <iosfwd>
#include <juce_core/juce_core.h>
#include <vector>

namespace cli
{

class CliHistory;

// One sub-command of selvarine-cli. `run` gets the arguments after the
// command name and returns the process exit status (0 ok, 1 failure, 2 usage).
struct CliCommand
{
    juce::String name;
    juce::String usage; // one line, shown by the overview and on usage errors
    juce::String help;  // shown by `selvarine-cli COMMAND --help`
    std::function<int(const juce::StringArray& args, std::ostream& out, std::ostream& err)> run;
};

// Each subsystem contributes its own commands; those that record get the tool's one
// connection to the history, which lives as long as the command runs.
std::vector<CliCommand> fileCliCommands(CliHistory& history);
std::vector<CliCommand> scalaCliCommands(CliHistory& history);
std::vector<CliCommand> transportCliCommands();
std::vector<CliCommand> deviceCliCommands(CliHistory& history);
std::vector<CliCommand> historyCliCommands(CliHistory& history);
std::vector<CliCommand> sysExCliCommands(CliHistory& history);

// A file named on the command line; a relative path is taken from the working directory.
juce::File argumentFile(const juce::String& argument);
// True when the input file exists; otherwise says it is missing.
bool inputFileExists(const juce::File& file, std::ostream& err);

class CommandLineTool
{
public:
    static constexpr int usageError = status::usage;

    // Runs one invocation of the tool; argv[0] is the program name.
    static int run(const juce::StringArray& arguments, std::ostream& out, std::ostream& err);

    static std::vector<CliCommand> allCommands(CliHistory& history);
};

} // namespace cli
