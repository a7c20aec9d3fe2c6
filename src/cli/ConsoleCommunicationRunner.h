#pragma once

#include "midi/process/MidiCommunicationRunner.h"

#include <iosfwd>

namespace cli
{

// Runs processes on a communication thread without a dialog, printing their
// progress: one updating line on a terminal, plain lines otherwise. Installed
// for as long as it lives.
class ConsoleCommunicationRunner : public midi::MidiCommunicationRunner
{
public:
    explicit ConsoleCommunicationRunner(std::ostream& out);
    ~ConsoleCommunicationRunner() override;

    int runProcess(const juce::String& title, midi::MidiCommunicationProcess& process) override;

    // The result code of the last run.
    int getLastResult() const { return lastResult; }

private:
    void show(const juce::String& message, float progress);
    void finish();

    std::ostream& out;
    bool terminal;
    juce::String lastMessage;
    int lastPercent = -1;
    int lastResult = 0;

    JUCE_DECLARE_NON_COPYABLE(ConsoleCommunicationRunner)
};

} // namespace cli
