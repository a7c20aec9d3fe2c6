#include "midi/communication/MidiCommunicationManager.h"

#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/SelectedTuning.h"
#include "editing/LibraryEdits.h"
#include "file/history/HistoryRecorder.h"
#include "midi/communication/WriteConfirmation.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationRunner.h"
#include "midi/process/ReceiveOctaveTuningProcess.h"
#include "midi/process/ReceiveScaleTuningProcess.h"
#include "midi/process/TransmitOctaveTuningProcess.h"
#include "midi/process/TransmitScaleTuningProcess.h"

#include <memory>
#include <type_traits>

namespace midi
{

namespace
{

data::LibraryData& library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

bool backUpBeforeWriting()
{
    return base::PreferencesData::getInstance()->getBool(base::keys::backUpBeforeWriting, true);
}

using data::SelectedTuning;
using file::EntryKind;
using file::HistoryEntry;

// What writing and sending a user tuning takes for each kind of tuning.
template <typename Tune> struct TuningTraffic;

template <> struct TuningTraffic<data::OctaveTuningData>
{
    using WriteProcess = TransmitOctaveTuningProcess;
    static constexpr auto historyEntry = &HistoryEntry::ofOctave;
    static constexpr auto transmitCurrent = &MidiCommunicationManager::transmitCurrentOctaveTuning;
};

template <> struct TuningTraffic<data::ScaleTuningData>
{
    using WriteProcess = TransmitScaleTuningProcess;
    static constexpr auto historyEntry = &HistoryEntry::ofScale;
    static constexpr auto transmitCurrent = &MidiCommunicationManager::transmitCurrentScaleTuning;
};

template <typename Tune> using TrafficOf = TuningTraffic<std::decay_t<Tune>>;

} // namespace

MidiCommunicationManager::MidiCommunicationManager() : history(*file::HistoryRecorder::getInstance())
{
    MidiDeviceManager::getInstance();
    install(this);
}

MidiCommunicationManager::~MidiCommunicationManager()
{
    uninstall(this);
}

bool MidiCommunicationManager::receiveLibrary()
{
    enumerateDevices();
    auto received = std::make_unique<data::LibraryData>();
    if (session.receiveLibrary(*received))
        editing::LibraryEdits::receiveLibrary(*received);
    return true;
}

bool MidiCommunicationManager::writeLibrary()
{
    enumerateDevices();
    session.writeLibrary(library(), backUpBeforeWriting());
    return true;
}

std::unique_ptr<file::HistoryState> MidiCommunicationManager::synthesizerState(bool fromHistory)
{
    enumerateDevices();
    return session.synthesizerState(fromHistory);
}

bool MidiCommunicationManager::writeChanges()
{
    enumerateDevices();
    const auto receiveFirst =
        base::PreferencesData::getInstance()->getBool(base::keys::receiveBeforeWritingChanges, false);
    session.writeChanges(library(), receiveFirst, backUpBeforeWriting());
    return true;
}

bool MidiCommunicationManager::receiveSelectedPrograms()
{
    const auto numbers = data::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    enumerateDevices();
    auto received = std::make_unique<data::LibraryData>();
    if (session.receivePrograms(numbers, *received))
        editing::LibraryEdits::receivePrograms(numbers, *received);
    return true;
}

bool MidiCommunicationManager::writeSelectedPrograms()
{
    enumerateDevices();
    session.writePrograms(data::SelectedProgramStatus::getInstance()->getSelectedPrograms(), library());
    return true;
}

bool MidiCommunicationManager::receiveTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (tuning.isValid())
        (this->*tuning.pick(&MidiCommunicationManager::receiveOctaveTuning,
                            &MidiCommunicationManager::receiveScaleTuning))(tuning.getIndex());
    return true;
}

void MidiCommunicationManager::receiveOctaveTuning(int index)
{
    enumerateDevices();
    data::OctaveTuningData received;
    ReceiveOctaveTuningProcess process(index, received);
    if (run(process) != resultNoError)
        return;
    session.record(HistoryEntry::ofOctave(EntryKind::receive, index, received), process);
    editing::LibraryEdits::receiveOctaveTuning(index, received);
}

void MidiCommunicationManager::receiveScaleTuning(int index)
{
    enumerateDevices();
    auto received = std::make_unique<data::ScaleTuningData>();
    ReceiveScaleTuningProcess process(index, *received);
    if (run(process) != resultNoError)
        return;
    session.record(HistoryEntry::ofScale(EntryKind::receive, index, *received), process);
    editing::LibraryEdits::receiveScaleTuning(index, *received);
}

bool MidiCommunicationManager::writeTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !confirmWrite(false, {}))
        return true;
    enumerateDevices();
    tuning.withLibraryTune(library(),
                           [this, index = tuning.getIndex()](const auto& tune)
                           {
                               using Traffic = TrafficOf<decltype(tune)>;
                               typename Traffic::WriteProcess process(index, tune);
                               if (run(process) == resultNoError)
                                   session.record(Traffic::historyEntry(EntryKind::write, index, tune),
                                                  process);
                           });
    return true;
}

bool MidiCommunicationManager::transmitCurrentTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !confirmWrite(false, {}))
        return true;
    tuning.withLibraryTune(library(), [this](const auto& tune)
                           { (this->*TrafficOf<decltype(tune)>::transmitCurrent)(tune); });
    return true;
}

void MidiCommunicationManager::transmitCurrentProgram(const data::ProgramData& program)
{
    if (!busy)
        programTransmitter.request(program);
}

void MidiCommunicationManager::transmitCurrentScaleTuning(const data::ScaleTuningData& scale)
{
    if (!busy)
        scaleTransmitter.request(scale);
}

void MidiCommunicationManager::transmitCurrentOctaveTuning(const data::OctaveTuningData& octave)
{
    if (!busy)
        octaveTransmitter.request(octave);
}

bool MidiCommunicationManager::isAutomaticSendActive() const
{
    return programTransmitter.isActive() || scaleTransmitter.isActive() || octaveTransmitter.isActive();
}

bool MidiCommunicationManager::confirmWrite(bool receivedFirst, const juce::String& whatIsWritten)
{
    namespace keys = base::keys;
    if (!base::PreferencesData::getInstance()->getBool(keys::warnBeforeWriting, true))
        return true;
    auto* confirmation = WriteConfirmation::getInstalled();
    return confirmation != nullptr && confirmation->confirmWrite(receivedFirst, whatIsWritten);
}

void MidiCommunicationManager::reportNothingToWrite()
{
    if (auto* confirmation = WriteConfirmation::getInstalled())
        confirmation->reportNothingToWrite();
}

void MidiCommunicationManager::reportNotKept(const juce::String& problem)
{
    if (auto* confirmation = WriteConfirmation::getInstalled())
        confirmation->reportNotKept(problem);
}

void MidiCommunicationManager::enumerateDevices()
{
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->findMidiInIndex();
    devices->findMidiOutIndex();
}

int MidiCommunicationManager::run(MidiCommunicationProcess& process)
{
    JUCE_ASSERT_MESSAGE_THREAD
    busy = true;
    programTransmitter.stop();
    scaleTransmitter.stop();
    octaveTransmitter.stop();
    const auto result = runCommunicationProcess(process.getTitle(), process);
    busy = false;
    return result;
}

} // namespace midi
