/*
 * Registers itself with install for its lifetime. It runs each process through
 * runCommunicationDialog and passes back 0 on success or 1 otherwise.
 */
#include "ui/dialogs/MidiCommunicationDialogRunner.h"

#include "ui/dialogs/MidiCommunicationDialog.h"

namespace ui
{

MidiCommunicationDialogRunner::MidiCommunicationDialogRunner()
{
    install(this);
}

MidiCommunicationDialogRunner::~MidiCommunicationDialogRunner()
{
    uninstall(this);
}

int MidiCommunicationDialogRunner::runProcess(const juce::String& title,
                                              midi::MidiCommunicationProcess& process)
{
    return runCommunicationDialog(title, process);
}

} // namespace ui
