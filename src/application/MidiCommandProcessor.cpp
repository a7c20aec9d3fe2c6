/*
 * Forwards each MIDI menu command to the communication manager singleton, and passes the tuning
 * editor's selected user tuning to the tuning commands. Each command returns what the manager
 * returns, except the compare command, which runs two modal dialogs and returns true on every
 * path.
 */
#include "application/MidiCommandProcessor.h"

#include "base/StringTable.h"
#include "data/TuningEditStatus.h"
#include "file/history/HistoryDatabase.h"
#include "midi/communication/MidiCommunicationManager.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"

namespace application
{

namespace
{

midi::MidiCommunicationManager& manager()
{
    return *midi::MidiCommunicationManager::getInstance();
}

// Read at each call, so the tuning commands follow the editor's current selection.
int selectedUserTuning()
{
    return data::TuningEditStatus::getInstance()->getSelectedUserTuning();
}

} // namespace

bool MidiCommandProcessor::receiveLibrary()
{
    return manager().receiveLibrary();
}

bool MidiCommandProcessor::writeLibrary()
{
    return manager().writeLibrary();
}

bool MidiCommandProcessor::writeChanges()
{
    return manager().writeChanges();
}

bool MidiCommandProcessor::compareWithSynthesizer()
{
    ui::AlertDialogComponent question(ui::AlertDialogComponent::kindYesNoCancel,
                                      base::StringTable::text("CompareAskReceive"));
    question.nameChoices(base::StringTable::text("CompareReceiveNow"),
                         base::StringTable::text("CompareUseKnownState"));
    const auto answer =
        ui::ModalDialogLauncher::show(base::StringTable::text("CompareDialogTitle"), question);
    // An empty answer or answer 0 ends the command without comparing.
    if (answer.value_or(0) == 0)
        return true;
    // True is passed only when answer 2, the second named choice, was picked. A null state ends
    // the command.
    const auto synthesizer = manager().synthesizerState(*answer == 2);
    if (synthesizer == nullptr)
        return true;
    ui::SynthesizerCompareComponent compare(*synthesizer);
    const auto result = ui::ModalDialogLauncher::show(base::StringTable::text("CompareDialogTitle"), compare);
    // Only the compare dialog's write-changes result writes, and the result of that write is not
    // returned.
    if (result == ui::SynthesizerCompareComponent::resultWriteChanges)
        manager().writeChanges();
    return true;
}

bool MidiCommandProcessor::receivePrograms()
{
    return manager().receiveSelectedPrograms();
}

bool MidiCommandProcessor::writePrograms()
{
    return manager().writeSelectedPrograms();
}

bool MidiCommandProcessor::receiveTuning()
{
    return manager().receiveTuning(selectedUserTuning());
}

bool MidiCommandProcessor::writeTuning()
{
    return manager().writeTuning(selectedUserTuning());
}

bool MidiCommandProcessor::transmitCurrentTuning()
{
    return manager().transmitCurrentTuning(selectedUserTuning());
}

} // namespace application
