/*
 * Counts the runs in flight around the installed runner, so isCommunicationRunning can tell
 * whether a process holds the ports.
 */
#include "midi/process/MidiCommunicationRunner.h"

#include <atomic>

namespace midi
{

namespace
{

std::atomic<int> runsInProgress{0};

} // namespace

int runCommunicationProcess(const juce::String& title, MidiCommunicationProcess& process)
{
    auto* runner = MidiCommunicationRunner::getInstalled();
    // With no runner installed this fails with 1 and counts no run.
    if (runner == nullptr)
        return 1;
    ++runsInProgress;
    const auto result = runner->runProcess(title, process);
    --runsInProgress;
    return result;
}

bool isCommunicationRunning()
{
    return runsInProgress.load() > 0;
}

} // namespace midi
