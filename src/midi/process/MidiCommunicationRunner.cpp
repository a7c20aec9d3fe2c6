#include "midi/process/MidiCommunicationRunner.h"

namespace midi
{

int runCommunicationProcess(const juce::String& title, MidiCommunicationProcess& process)
{
    auto* runner = MidiCommunicationRunner::getInstalled();
    return runner != nullptr ? runner->runProcess(title, process) : 1;
}

} // namespace midi
