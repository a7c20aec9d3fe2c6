#pragma once

#include <juce_core/juce_core.h>

namespace x58147_application
{

class ApplicationStartupProcess;

// Handles the files named on a command line: the program's own at start-up and
// those handed over by a second start. Made on the stack for each command line.
class CommandLineProcessor
{
public:
    explicit CommandLineProcessor(ApplicationStartupProcess& startupProcess);

    void process(const juce::String& commandLine);

private:
    ApplicationStartupProcess& startupProcess;
};

} // namespace x58147_application
