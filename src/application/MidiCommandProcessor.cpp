#include "application/MidiCommandProcessor.h"

#include "base/CQJEResource.h"
#include "data/TuningEditStatus.h"
#include "file/history/HistoryDatabase.h"
#include "midi/communication/MidiCommunicationManager.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"

namespace x58147_application
{

namespace
{

x58147_midi::MidiCommunicationManager& manager()
{
    return *x58147_midi::MidiCommunicationManager::getInstance();
}

int selectedUserTuning()
{
    return x58147_data::TuningEditStatus::getInstance()->getSelectedUserTuning();
}

} // namespace

bool MidiCommandProcessor::receiveLibrary()
{
    return manager().ReceiveLibrary();
}

bool MidiCommandProcessor::writeLibrary()
{
    return manager().WriteLibrary();
}

bool MidiCommandProcessor::writeChanges()
{
    return manager().WriteChanges();
}

bool MidiCommandProcessor::compareWithSynthesizer()
{
    ui::AlertDialogComponent question(ui::AlertDialogComponent::kindYesNoCancel,
                                      CQJEResource::text("CompareAskReceive"));
    const auto answer = ui::ModalDialogLauncher::show(CQJEResource::text("CompareDialogTitle"), question);
    if (answer.value_or(0) == 0)
        return true;
    const auto synthesizer = manager().SynthesizerState(*answer == 2);
    if (synthesizer == nullptr)
        return true;
    ui::SynthesizerCompareComponent compare(*synthesizer);
    const auto result = ui::ModalDialogLauncher::show(CQJEResource::text("CompareDialogTitle"), compare);
    if (result == ui::SynthesizerCompareComponent::resultWriteChanges)
        manager().WriteChanges();
    return true;
}

bool MidiCommandProcessor::receivePrograms()
{
    return manager().ReceiveSelectedPrograms();
}

bool MidiCommandProcessor::writePrograms()
{
    return manager().WriteSelectedPrograms();
}

bool MidiCommandProcessor::receiveTuning()
{
    return manager().ReceiveTuning(selectedUserTuning());
}

bool MidiCommandProcessor::writeTuning()
{
    return manager().WriteTuning(selectedUserTuning());
}

bool MidiCommandProcessor::transmitCurrentTuning()
{
    return manager().TransmitCurrentTuning(selectedUserTuning());
}

} // namespace x58147_application
