#include "cli/CommandLineTool.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <iostream>
#include <juce_events/juce_events.h>

int main(int argc, char* argv[])
{
    // A message manager lets commands use the same asynchronous machinery as the app.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::StringArray arguments;
    for (int i = 0; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    // "--virtual-synth" may stand anywhere on the line, before or after the command.
    arguments = midi::VirtualSynthBackend::applyCommandLine(arguments);
    return cli::CommandLineTool::run(arguments, std::cout, std::cerr);
}
