#pragma once

#include "midi/process/MidiCommunicationRunner.h"

namespace midi
{

// Runs processes in the modal communication dialog; installed for as long as it lives.
class MidiCommunicationDialogRunner : public MidiCommunicationRunner
{
public:
    MidiCommunicationDialogRunner();
    ~MidiCommunicationDialogRunner() override;

    int RunProcess(const juce::String& title, MidiCommunicationProcess& process) override;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationDialogRunner)
};

} // namespace midi
