/*
 * Carries out the program's receives and writes with the synthesizer on the message thread. Each
 * operation refreshes the device lists, builds a process over fresh or library data and runs it
 * through executeProcess, which pauses the background transmitters and marks the manager busy.
 * Results go to record, which files them with the history recorder and tracks which devices had
 * their whole memory received this run. Received data reaches the library only through
 * LibraryEdits, after a successful process.
 */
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
#include "midi/process/ReceiveOctaveTuningProcess.h"
#include "midi/process/ReceiveScaleTuningProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/process/TransmitOctaveTuningProcess.h"
#include "midi/process/TransmitScaleTuningProcess.h"
#include "midi/process/WriteChangesProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/process/WriteSelectedProgramProcess.h"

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

// Each specialization maps a tune type to its write process, history entry factory and background
// transmit method, so the generic lambdas in writeTuning and transmitCurrentTuning pick all three
// from the tune's type.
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

// The lambdas see the tune as const OctaveTuningData&, which decays to OctaveTuningData, the type
// the traits are keyed on.
template <typename Tune> using TrafficOf = TuningTraffic<std::decay_t<Tune>>;

} // namespace

MidiCommunicationManager::MidiCommunicationManager()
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
    // Received into a separate library so a failed receive leaves the user's library unchanged;
    // nothing is recorded or applied on failure.
    auto received = std::make_unique<data::LibraryData>();
    ReceiveLibraryProcess process(*received);
    if (executeProcess(process) != resultNoError)
        return true;
    record(HistoryEntry::ofLibrary(EntryKind::receive, *received), process);
    editing::LibraryEdits::receiveLibrary(*received);
    return true;
}

bool MidiCommunicationManager::writeLibrary()
{
    // A refused confirmation ends the call before any device work.
    if (!confirmWrite(backUpBeforeWriting()))
        return true;
    enumerateDevices();
    // With backups on, a failed backup receive abandons the write rather than overwriting memory
    // the history does not hold.
    if (backUpBeforeWriting() && !keepMemoryInHistory())
        return true;
    WriteLibraryProcess process(library());
    if (executeProcess(process) == resultNoError)
        record(HistoryEntry::ofLibrary(EntryKind::write, library()), process);
    // A write cut short still changed the slots it reached.
    else if (!process.getWritten().empty())
        record(process.getWritten().entry(EntryKind::write, library()), process);
    return true;
}

std::unique_ptr<file::HistoryState> MidiCommunicationManager::synthesizerState(bool fromHistory)
{
    enumerateDevices();
    // A history with no known state for this device falls through to a fresh receive.
    if (fromHistory)
        if (auto known = knownState())
            return known;
    auto received = std::make_unique<file::HistoryState>();
    ReceiveLibraryProcess process(received->library);
    if (executeProcess(process) != resultNoError)
        return nullptr;
    record(HistoryEntry::ofLibrary(EntryKind::receive, received->library), process);
    // A whole library was received, so every program, scale, octave and the favorites are marked
    // known.
    received->programKnown.fill(true);
    received->scaleKnown.fill(true);
    received->octaveKnown.fill(true);
    received->favoritesKnown = true;
    return received;
}

bool MidiCommunicationManager::writeChanges()
{
    const auto receiveFirst =
        base::PreferencesData::getInstance()->getBool(base::keys::receiveBeforeWritingChanges, false);
    // By default the state comes from the history; the preference forces a fresh receive instead.
    const auto known = synthesizerState(!receiveFirst);
    if (known == nullptr)
        return true;
    const auto changes = file::LibraryChanges::between(*known, library());
    // An empty difference is reported through the installed confirmation, if any, and nothing is
    // written.
    if (changes.empty())
    {
        if (auto* confirmation = WriteConfirmation::getInstalled())
            confirmation->reportNothingToWrite();
        return true;
    }
    if (!confirmWrite(backUpBeforeWriting(), changes.summary(library())))
        return true;
    // The synthesizer may have been edited on its panel since its state was known, so what is
    // about to be overwritten is received into the history first.
    auto backup = backUpBeforeWriting() ? std::make_unique<data::LibraryData>() : nullptr;
    WriteChangesProcess process(library(), changes, backup.get());
    // The result is not checked: the backup and any partial write are judged by the process's own
    // flags below.
    executeProcess(process);
    if (process.isBackedUp())
    {
        auto overwritten = changes;
        // The receive entry covers the same records as the changes except the favorites.
        overwritten.favorites = false;
        record(overwritten.entry(EntryKind::receive, *backup), process);
    }
    // A write cut short still changed the slots it reached.
    if (!process.getWritten().empty())
        record(process.getWritten().entry(EntryKind::write, library()), process);
    return true;
}

bool MidiCommunicationManager::receiveSelectedPrograms()
{
    // The selection is read before any device work and used both for the process and for applying
    // the received programs.
    const auto numbers = data::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    enumerateDevices();
    auto received = std::make_unique<data::LibraryData>();
    ReceiveSelectedProgramProcess process(numbers, *received);
    if (executeProcess(process) != resultNoError)
        return true;
    record(HistoryEntry::ofPrograms(EntryKind::receive, *received, numbers), process);
    editing::LibraryEdits::receivePrograms(numbers, *received);
    return true;
}

bool MidiCommunicationManager::writeSelectedPrograms()
{
    if (!confirmWrite(false))
        return true;
    const auto numbers = data::SelectedProgramStatus::getInstance()->getSelectedPrograms();
    enumerateDevices();
    WriteSelectedProgramProcess process(numbers, library());
    // Only a fully successful write is recorded here.
    if (executeProcess(process) == resultNoError)
        record(HistoryEntry::ofPrograms(EntryKind::write, library(), numbers), process);
    return true;
}

bool MidiCommunicationManager::receiveTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    // An invalid number does nothing; otherwise pick selects the octave or scale receiver, which
    // is called with the tuning's own index.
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
    if (executeProcess(process) != resultNoError)
        return;
    record(HistoryEntry::ofOctave(EntryKind::receive, index, received), process);
    editing::LibraryEdits::receiveOctaveTuning(index, received);
}

void MidiCommunicationManager::receiveScaleTuning(int index)
{
    enumerateDevices();
    auto received = std::make_unique<data::ScaleTuningData>();
    ReceiveScaleTuningProcess process(index, *received);
    if (executeProcess(process) != resultNoError)
        return;
    record(HistoryEntry::ofScale(EntryKind::receive, index, *received), process);
    editing::LibraryEdits::receiveScaleTuning(index, *received);
}

bool MidiCommunicationManager::writeTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !confirmWrite(false))
        return true;
    enumerateDevices();
    // withLibraryTune hands the lambda the library's tune of the selected kind; the traits then
    // supply the matching process and history entry.
    tuning.withLibraryTune(library(),
                           [this, index = tuning.getIndex()](const auto& tune)
                           {
                               using Traffic = TrafficOf<decltype(tune)>;
                               typename Traffic::WriteProcess process(index, tune);
                               if (executeProcess(process) == resultNoError)
                                   record(Traffic::historyEntry(EntryKind::write, index, tune), process);
                           });
    return true;
}

bool MidiCommunicationManager::transmitCurrentTuning(int selectedIndex)
{
    const SelectedTuning tuning(selectedIndex);
    if (!tuning.isValid() || !confirmWrite(false))
        return true;
    // After the same confirmation as a write, the library tune goes to the matching background
    // transmitter, which ignores it while busy.
    tuning.withLibraryTune(library(), [this](const auto& tune)
                           { (this->*TrafficOf<decltype(tune)>::transmitCurrent)(tune); });
    return true;
}

void MidiCommunicationManager::transmitCurrentProgram(const data::ProgramData& program)
{
    // While a dialog process runs the request is dropped, not queued, so the transmitter never
    // competes with it for the device.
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
    // True while any transmitter has a send pending or in progress.
    return programTransmitter.isActive() || scaleTransmitter.isActive() || octaveTransmitter.isActive();
}

bool MidiCommunicationManager::keepMemoryInHistory()
{
    // A whole receive from this output port earlier in the run, with no write since, already keeps
    // the memory in the history.
    if (receivedThisRun.contains(DeviceHistory::currentSource()))
        return true;
    auto memory = std::make_unique<data::LibraryData>();
    ReceiveLibraryProcess process(*memory);
    // Returns false only when the backup receive fails, which writeLibrary treats as a reason not
    // to write.
    if (executeProcess(process) != resultNoError)
        return false;
    record(HistoryEntry::ofLibrary(EntryKind::receive, *memory), process);
    return true;
}

void MidiCommunicationManager::record(file::HistoryEntry entry, const DeviceCommunicationProcess& process)
{
    DeviceHistory::describe(entry, process);
    // A write makes any earlier receive from that device stale, so its source leaves the set; only
    // a receive of the whole memory adds it.
    if (entry.kind == EntryKind::write)
        receivedThisRun.removeString(entry.source);
    else if (entry.isWhole())
        receivedThisRun.addIfNotAlreadyThere(entry.source);
    file::HistoryRecorder::getInstance()->record(std::move(entry));
}

bool MidiCommunicationManager::confirmWrite(bool keptInHistory, const juce::String& whatIsWritten)
{
    namespace keys = base::keys;
    // With the warning turned off every write proceeds unasked; with it on, no installed
    // confirmation means refusal.
    if (!base::PreferencesData::getInstance()->getBool(keys::warnBeforeWriting, true))
        return true;
    auto* confirmation = WriteConfirmation::getInstalled();
    return confirmation != nullptr && confirmation->confirmWrite(keptInHistory, whatIsWritten);
}

std::unique_ptr<file::HistoryState> MidiCommunicationManager::knownState()
{
    // Entries still queued belong to the state; without them it is not known (the recorder
    // says why), and the memory is received instead.
    auto* recorder = file::HistoryRecorder::getInstance();
    // Returns null if the recorder cannot settle or its database file does not open, so the caller
    // receives instead.
    if (!recorder->waitUntilIdle())
        return nullptr;
    file::HistoryDatabase database;
    if (!database.open(recorder->getFile()))
        return nullptr;
    return database.knownState(DeviceHistory::currentSource());
}

void MidiCommunicationManager::enumerateDevices()
{
    // The indices returned are discarded; the calls are made for their effect on the device
    // manager.
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->findMidiInIndex();
    devices->findMidiOutIndex();
}

int MidiCommunicationManager::executeProcess(MidiCommunicationProcess& process)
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
