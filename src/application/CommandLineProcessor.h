#pragma once

#include <juce_core/juce_core.h>

namespace application
{

class ApplicationStartupProcess;

// Handles the files named on a command line: the program's own at start-up and
// those handed over by a second start. Made on the stack for each command line.
class CommandLineProcessor
{
public:
    explicit CommandLineProcessor(ApplicationStartupProcess& startupProcess);

    // Opens the first library, program or preset file named. A library or
    // program file marks the start-up process, which then does not receive the
    // library automatically.
    void process(const juce::String& commandLine);

    // The text from the last "." of the file name on, or empty.
    static juce::String getExtension(const juce::String& argument);

private:
    void openLibrary(const juce::File& file);
    void openProgram(const juce::File& file);

    ApplicationStartupProcess& startupProcess;
};

} // namespace application
