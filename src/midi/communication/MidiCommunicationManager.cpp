#include "midi/communication/MidiCommunicationManager.h"

#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditStatus.h"
#include "editing/LibraryEdits.h"
#include "midi/communication/WriteConfirmation.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationRunner.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/process/ReceiveTuneOctProcess.h"
#include "midi/process/ReceiveTuneScaleProcess.h"
#include "midi/process/TransmitTuneOctProcess.h"
#include "midi/process/TransmitTuneScaleProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/process/WriteSelectedProgramProcess.h"

#include <memory>

namespace x58147_midi
{

namespace
{

x58147_data::LibraryData& library()
{
    return x58147_data::DataCenter::getInstance()->getLibraryData();
}

using x58147_data::TuningEditStatus;
constexpr int numUserOctaves = TuningEditStatus::firstUserScale;

bool isUserTuning(int selectedIndex)
{
    return selectedIndex >= 0 && selectedIndex < TuningEditStatus::numUserTunings;
}

} // namespace

MidiCommunicationManager::MidiCommunicationManager()
{
    midi::MidiDeviceManager::getInstance();
    install(this);
}

MidiCommunicationManager::~MidiCommunicationManager()
{
    uninstall(this);
}

bool MidiCommunicationManager::ReceiveLibrary()
{
    EnumerateDevices();
    auto received = std::make_unique<x58147_data::LibraryData>();
    ReceiveLibraryProcess process(*received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return true;
    editing::LibraryEdits::receiveLibrary(*received);
    return true;
}

bool MidiCommunicationManager::WriteLibrary()
{
    if (!ConfirmWrite())
        return true;
    EnumerateDevices();
    WriteLibraryProcess process(library());
    ExecuteProcess(process);
    return true;
}

bool MidiCommunicationManager::ReceiveSelectedPrograms()
{
    const auto numbers = ui::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    EnumerateDevices();
    auto received = std::make_unique<x58147_data::LibraryData>();
    ReceiveSelectedProgramProcess process(numbers, *received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return true;
    editing::LibraryEdits::receivePrograms(numbers, *received);
    return true;
}

bool MidiCommunicationManager::WriteSelectedPrograms()
{
    if (!ConfirmWrite())
        return true;
    const auto numbers = ui::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    EnumerateDevices();
    WriteSelectedProgramProcess process(numbers, library());
    ExecuteProcess(process);
    return true;
}

bool MidiCommunicationManager::ReceiveTuning(int selectedIndex)
{
    if (!isUserTuning(selectedIndex))
        return true;
    if (selectedIndex < numUserOctaves)
        ReceiveTuneOct(selectedIndex);
    else
        ReceiveTuneScale(selectedIndex - numUserOctaves);
    return true;
}

void MidiCommunicationManager::ReceiveTuneOct(int index)
{
    EnumerateDevices();
    x58147_data::TuneOctData received;
    ReceiveTuneOctProcess process(index, received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return;
    editing::LibraryEdits::receiveTuneOct(index, received);
}

void MidiCommunicationManager::ReceiveTuneScale(int index)
{
    EnumerateDevices();
    auto received = std::make_unique<x58147_data::TuneScaleData>();
    ReceiveTuneScaleProcess process(index, *received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return;
    editing::LibraryEdits::receiveTuneScale(index, *received);
}

bool MidiCommunicationManager::WriteTuning(int selectedIndex)
{
    if (!isUserTuning(selectedIndex) || !ConfirmWrite())
        return true;
    EnumerateDevices();
    if (selectedIndex < numUserOctaves)
    {
        TransmitTuneOctProcess process(selectedIndex, library().getTuneOct(selectedIndex));
        ExecuteProcess(process);
    }
    else
    {
        const auto index = selectedIndex - numUserOctaves;
        TransmitTuneScaleProcess process(index, library().getTuneScale(index));
        ExecuteProcess(process);
    }
    return true;
}

bool MidiCommunicationManager::TransmitCurrentTuning(int selectedIndex)
{
    if (!isUserTuning(selectedIndex) || !ConfirmWrite())
        return true;
    if (selectedIndex < numUserOctaves)
        TransmitCurrentTuneOct(library().getTuneOct(selectedIndex));
    else
        TransmitCurrentTuneScale(library().getTuneScale(selectedIndex - numUserOctaves));
    return true;
}

void MidiCommunicationManager::TransmitCurrentProgram(const x58147_data::ProgramData& program)
{
    if (!busy)
        programTransmitter.Request(program);
}

void MidiCommunicationManager::TransmitCurrentTuneScale(const x58147_data::TuneScaleData& scale)
{
    if (!busy)
        scaleTransmitter.Request(scale);
}

void MidiCommunicationManager::TransmitCurrentTuneOct(const x58147_data::TuneOctData& octave)
{
    if (!busy)
        octaveTransmitter.Request(octave);
}

bool MidiCommunicationManager::IsAutomaticSendActive() const
{
    return programTransmitter.IsActive() || scaleTransmitter.IsActive() || octaveTransmitter.IsActive();
}

bool MidiCommunicationManager::ConfirmWrite()
{
    namespace keys = x58147_preferences::keys;
    if (!x58147_preferences::PreferencesData::getInstance()->getBool(keys::warnBeforeWriting, true))
        return true;
    auto* confirmation = WriteConfirmation::getInstalled();
    return confirmation != nullptr && confirmation->ConfirmWrite();
}

void MidiCommunicationManager::EnumerateDevices()
{
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->FindMidiInIndex();
    devices->FindMidiOutIndex();
}

int MidiCommunicationManager::ExecuteProcess(midi::MidiCommunicationProcess& process)
{
    JUCE_ASSERT_MESSAGE_THREAD
    busy = true;
    programTransmitter.Stop();
    scaleTransmitter.Stop();
    octaveTransmitter.Stop();
    const auto result = midi::RunCommunicationProcess(process.GetTitle(), process);
    busy = false;
    return result;
}

} // namespace x58147_midi
