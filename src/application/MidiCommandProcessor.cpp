#include "application/MidiCommandProcessor.h"

#include "data/TuningEditStatus.h"
#include "midi/communication/MidiCommunicationManager.h"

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
