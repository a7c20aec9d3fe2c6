#include "cli/CommandLineTool.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <iostream>
#include <juce_events/juce_events.h>
#include <malloc.h>

int main(int argc, char* argv[])
{
    // A command is short and allocates mostly on one thread at a time: one heap for all
    // threads reuses freed memory instead of touching new pages for each thread's heap.
    mallopt(M_ARENA_MAX, 1);
    // A message manager lets commands use the same asynchronous machinery as the app.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::StringArray arguments;
    for (int i = 0; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    // "--virtual-synth" may stand anywhere on the line, before or after the command.
    arguments = midi::VirtualSynthBackend::applyCommandLine(arguments);
    return cli::CommandLineTool::run(arguments, std::cout, std::cerr);
}
