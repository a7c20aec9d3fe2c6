#pragma once

#include "midi/process/MidiCommunicationRunner.h"

namespace ui
{

// Runs processes in the modal communication dialog; installed for as long as it lives.
class MidiCommunicationDialogRunner : public midi::MidiCommunicationRunner
{
public:
    MidiCommunicationDialogRunner();
    ~MidiCommunicationDialogRunner() override;

    int runProcess(const juce::String& title, midi::MidiCommunicationProcess& process) override;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationDialogRunner)
};

} // namespace ui
