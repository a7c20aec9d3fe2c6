#pragma once

#include "base/InstallableHook.h"

#include <juce_core/juce_core.h>

namespace midi
{

class MidiCommunicationProcess;

// Runs one process to its end while showing its progress: the program installs
// its communication dialog, the command-line tool a console runner.
class MidiCommunicationRunner : public base::InstallableHook<MidiCommunicationRunner>
{
public:
    // Returns 0 when the process succeeded, else 1.
    virtual int runProcess(const juce::String& title, MidiCommunicationProcess& process) = 0;
};

// Runs the process through the installed runner; 1 when none is installed.
int runCommunicationProcess(const juce::String& title, MidiCommunicationProcess& process);
// True while runCommunicationProcess runs a process, which then owns the ports.
bool isCommunicationRunning();

} // namespace midi
