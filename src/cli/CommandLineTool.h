#pragma once

#include "cli/CliStatus.h"

#include <functional>
#include <iosfwd>
#include <juce_core/juce_core.h>
#include <vector>

namespace cli
{

// One sub-command of selvarine-cli. `run` gets the arguments after the
// command name and returns the process exit status (0 ok, 1 failure, 2 usage).
struct CliCommand
{
    juce::String name;
    juce::String usage; // one line, shown by the overview and on usage errors
    juce::String help;  // shown by `selvarine-cli COMMAND --help`
    std::function<int(const juce::StringArray& args, std::ostream& out, std::ostream& err)> run;
};

// Each subsystem contributes its own commands.
std::vector<CliCommand> fileCliCommands();
std::vector<CliCommand> scalaCliCommands();
std::vector<CliCommand> transportCliCommands();
std::vector<CliCommand> deviceCliCommands();
std::vector<CliCommand> historyCliCommands();
std::vector<CliCommand> sysExCliCommands();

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

    static std::vector<CliCommand> allCommands();
};

} // namespace cli
