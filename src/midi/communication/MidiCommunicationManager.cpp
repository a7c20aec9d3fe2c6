#include "midi/communication/MidiCommunicationManager.h"

#include "base/PreferencesData.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/SelectedTuning.h"
#include "editing/LibraryEdits.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryRecorder.h"
#include "file/history/LibraryChanges.h"
#include "midi/communication/DeviceHistory.h"
#include "midi/communication/WriteConfirmation.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/process/MidiCommunicationRunner.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/process/ReceiveTuneOctProcess.h"
#include "midi/process/ReceiveTuneScaleProcess.h"
#include "midi/process/TransmitTuneOctProcess.h"
#include "midi/process/TransmitTuneScaleProcess.h"
#include "midi/process/WriteChangesProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/process/WriteSelectedProgramProcess.h"

#include <memory>
#include <type_traits>

namespace x58147_midi
{

namespace
{

x58147_data::LibraryData& library()
{
    return x58147_data::DataCenter::getInstance()->getLibraryData();
}

bool backUpBeforeWriting()
{
    return x58147_preferences::PreferencesData::getInstance()->getBool(
        x58147_preferences::keys::backUpBeforeWriting, true);
}

using history::EntryKind;
using history::HistoryEntry;
using x58147_data::SelectedTuning;

// What writing and sending a user tuning takes for each kind of tuning.
template <typename Tune> struct TuningTraffic;

template <> struct TuningTraffic<x58147_data::TuneOctData>
{
    using WriteProcess = TransmitTuneOctProcess;
    static constexpr auto historyEntry = &HistoryEntry::ofOctave;
    static constexpr auto transmitCurrent = &MidiCommunicationManager::TransmitCurrentTuneOct;
};

template <> struct TuningTraffic<x58147_data::TuneScaleData>
{
    using WriteProcess = TransmitTuneScaleProcess;
    static constexpr auto historyEntry = &HistoryEntry::ofScale;
    static constexpr auto transmitCurrent = &MidiCommunicationManager::TransmitCurrentTuneScale;
};

template <typename Tune> using TrafficOf = TuningTraffic<std::decay_t<Tune>>;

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
    Record(HistoryEntry::ofLibrary(EntryKind::receive, *received), process);
    editing::LibraryEdits::receiveLibrary(*received);
    return true;
}

bool MidiCommunicationManager::WriteLibrary()
{
    if (!ConfirmWrite(backUpBeforeWriting()))
        return true;
    EnumerateDevices();
    if (backUpBeforeWriting() && !KeepMemoryInHistory())
        return true;
    WriteLibraryProcess process(library());
    if (ExecuteProcess(process) == midi::resultNoError)
        Record(HistoryEntry::ofLibrary(EntryKind::write, library()), process);
    // A write cut short still changed the slots it reached.
    else if (!process.GetWritten().empty())
        Record(process.GetWritten().entry(EntryKind::write, library()), process);
    return true;
}

std::unique_ptr<history::HistoryState> MidiCommunicationManager::SynthesizerState(bool fromHistory)
{
    EnumerateDevices();
    if (fromHistory)
        if (auto known = KnownState())
            return known;
    auto received = std::make_unique<history::HistoryState>();
    ReceiveLibraryProcess process(received->library);
    if (ExecuteProcess(process) != midi::resultNoError)
        return nullptr;
    Record(HistoryEntry::ofLibrary(EntryKind::receive, received->library), process);
    received->programKnown.fill(true);
    received->scaleKnown.fill(true);
    received->octaveKnown.fill(true);
    received->favoritesKnown = true;
    return received;
}

bool MidiCommunicationManager::WriteChanges()
{
    const auto receiveFirst = x58147_preferences::PreferencesData::getInstance()->getBool(
        x58147_preferences::keys::receiveBeforeWritingChanges, false);
    const auto known = SynthesizerState(!receiveFirst);
    if (known == nullptr)
        return true;
    const auto changes = history::LibraryChanges::between(*known, library());
    if (changes.empty())
    {
        if (auto* confirmation = WriteConfirmation::getInstalled())
            confirmation->ReportNothingToWrite();
        return true;
    }
    if (!ConfirmWrite(backUpBeforeWriting(), changes.summary(library())))
        return true;
    // The synthesizer may have been edited on its panel since its state was known, so what is
    // about to be overwritten is received into the history first.
    auto backup = backUpBeforeWriting() ? std::make_unique<x58147_data::LibraryData>() : nullptr;
    midi::WriteChangesProcess process(library(), changes, backup.get());
    ExecuteProcess(process);
    if (process.IsBackedUp())
    {
        auto overwritten = changes;
        overwritten.favorites = false;
        Record(overwritten.entry(EntryKind::receive, *backup), process);
    }
    // A write cut short still changed the slots it reached.
    if (!process.GetWritten().empty())
        Record(process.GetWritten().entry(EntryKind::write, library()), process);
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
    Record(HistoryEntry::ofPrograms(EntryKind::receive, *received, numbers), process);
    editing::LibraryEdits::receivePrograms(numbers, *received);
    return true;
}

bool MidiCommunicationManager::WriteSelectedPrograms()
{
    if (!ConfirmWrite(false))
        return true;
    const auto numbers = ui::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    EnumerateDevices();
    WriteSelectedProgramProcess process(numbers, library());
    if (ExecuteProcess(process) == midi::resultNoError)
        Record(HistoryEntry::ofPrograms(EntryKind::write, library(), numbers), process);
    return true;
}

bool MidiCommunicationManager::ReceiveTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (tuning.isValid())
        (this->*tuning.pick(&MidiCommunicationManager::ReceiveTuneOct,
                            &MidiCommunicationManager::ReceiveTuneScale))(tuning.getIndex());
    return true;
}

void MidiCommunicationManager::ReceiveTuneOct(int index)
{
    EnumerateDevices();
    x58147_data::TuneOctData received;
    ReceiveTuneOctProcess process(index, received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return;
    Record(HistoryEntry::ofOctave(EntryKind::receive, index, received), process);
    editing::LibraryEdits::receiveTuneOct(index, received);
}

void MidiCommunicationManager::ReceiveTuneScale(int index)
{
    EnumerateDevices();
    auto received = std::make_unique<x58147_data::TuneScaleData>();
    ReceiveTuneScaleProcess process(index, *received);
    if (ExecuteProcess(process) != midi::resultNoError)
        return;
    Record(HistoryEntry::ofScale(EntryKind::receive, index, *received), process);
    editing::LibraryEdits::receiveTuneScale(index, *received);
}

bool MidiCommunicationManager::WriteTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !ConfirmWrite(false))
        return true;
    EnumerateDevices();
    tuning.withLibraryTune(library(),
                           [this, index = tuning.getIndex()](const auto& tune)
                           {
                               using Traffic = TrafficOf<decltype(tune)>;
                               typename Traffic::WriteProcess process(index, tune);
                               if (ExecuteProcess(process) == midi::resultNoError)
                                   Record(Traffic::historyEntry(EntryKind::write, index, tune), process);
                           });
    return true;
}

bool MidiCommunicationManager::TransmitCurrentTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !ConfirmWrite(false))
        return true;
    tuning.withLibraryTune(library(), [this](const auto& tune)
                           { (this->*TrafficOf<decltype(tune)>::transmitCurrent)(tune); });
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

bool MidiCommunicationManager::KeepMemoryInHistory()
{
    if (receivedThisRun.contains(DeviceHistory::currentSource()))
        return true;
    auto memory = std::make_unique<x58147_data::LibraryData>();
    ReceiveLibraryProcess process(*memory);
    if (ExecuteProcess(process) != midi::resultNoError)
        return false;
    Record(HistoryEntry::ofLibrary(EntryKind::receive, *memory), process);
    return true;
}

void MidiCommunicationManager::Record(history::HistoryEntry entry, const DeviceCommunicationProcess& process)
{
    DeviceHistory::describe(entry, process);
    if (entry.kind == EntryKind::write)
        receivedThisRun.removeString(entry.source);
    else if (entry.isWhole())
        receivedThisRun.addIfNotAlreadyThere(entry.source);
    history::HistoryRecorder::getInstance()->record(std::move(entry));
}

bool MidiCommunicationManager::ConfirmWrite(bool keptInHistory, const juce::String& whatIsWritten)
{
    namespace keys = x58147_preferences::keys;
    if (!x58147_preferences::PreferencesData::getInstance()->getBool(keys::warnBeforeWriting, true))
        return true;
    auto* confirmation = WriteConfirmation::getInstalled();
    return confirmation != nullptr && confirmation->ConfirmWrite(keptInHistory, whatIsWritten);
}

std::unique_ptr<history::HistoryState> MidiCommunicationManager::KnownState()
{
    // Entries still queued belong to the state.
    auto* recorder = history::HistoryRecorder::getInstance();
    recorder->waitUntilIdle();
    history::HistoryDatabase database;
    if (!database.open(recorder->getFile()))
        return nullptr;
    return database.knownState(DeviceHistory::currentSource());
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
