#include "ui/dialogs/MidiCommunicationDialogRunner.h"

#include "ui/dialogs/MidiCommunicationDialog.h"

namespace midi
{

MidiCommunicationDialogRunner::MidiCommunicationDialogRunner()
{
    install(this);
}

MidiCommunicationDialogRunner::~MidiCommunicationDialogRunner()
{
    uninstall(this);
}

int MidiCommunicationDialogRunner::RunProcess(const juce::String& title, MidiCommunicationProcess& process)
{
    return RunCommunicationDialog(title, process);
}

} // namespace midi
