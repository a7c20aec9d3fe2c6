#include "midi/process/MidiCommunicationRunner.h"

namespace midi
{

int RunCommunicationProcess(const juce::String& title, MidiCommunicationProcess& process)
{
    auto* runner = MidiCommunicationRunner::getInstalled();
    return runner != nullptr ? runner->RunProcess(title, process) : 1;
}

} // namespace midi
