/*
 * Runs each synthesizer conversation through the front end and keeps the history in step with it.
 * Whole receives are stored committed; program receives and writes are recorded without waiting.
 * Before a write, the code settles the state to compare against, from the history or a fresh
 * receive. With backUp it also stores what will be overwritten, and afterwards it records exactly
 * the records the process reports as written. storedMemories holds one key per unit whose whole
 * memory this session stored. Each write that runs removes that unit's key, so a later backup
 * receives again.
 */
#include "midi/communication/SynthesizerSession.h"

#include "midi/process/IdentifyProcess.h"
#include "midi/process/ReceiveLibraryProcess.h"
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/process/WriteChangesProcess.h"
#include "midi/process/WriteLibraryProcess.h"
#include "midi/process/WriteSelectedProgramProcess.h"

namespace midi
{

using file::EntryKind;
using file::HistoryEntry;

SynthesizerSession::SynthesizerSession(SessionFrontEnd& sessionFrontEnd, SessionHistory& sessionHistory)
    : frontEnd(sessionFrontEnd), history(sessionHistory)
{
}

bool SynthesizerSession::receiveLibrary(data::LibraryData& received)
{
    ReceiveLibraryProcess process(received);
    // On any result other than resultNoError nothing goes into the history and the caller gets
    // false.
    if (frontEnd.run(process) != resultNoError)
        return false;
    // The receive stands even when the history cannot keep it; the history says so itself.
    juce::String problem;
    storeMemory(received, DeviceHistory::current(), process.getDeviceIdentity(), problem);
    return true;
}

bool SynthesizerSession::receivePrograms(const std::vector<int>& numbers, data::LibraryData& received)
{
    ReceiveSelectedProgramProcess process(numbers, received);
    if (frontEnd.run(process) != resultNoError)
        return false;
    // Recorded rather than stored, so the caller does not wait for the history to commit.
    record(HistoryEntry::ofPrograms(EntryKind::receive, received, numbers), process);
    return true;
}

std::unique_ptr<file::HistoryState> SynthesizerSession::synthesizerState(bool fromHistory)
{
    if (fromHistory)
    {
        IdentifyProcess identify("ConnectionReceiveLibraryTitle");
        if (frontEnd.run(identify) != resultNoError)
            return nullptr;
        // A miss, for an unknown identity or an unreadable history, falls through to a full
        // receive below. Matching on identity keeps another unit on the same port from using this
        // unit's state.
        if (auto known = history.knownState(DeviceHistory::current().source(), identify.getDeviceIdentity()))
            return known;
    }
    auto state = std::make_unique<file::HistoryState>();
    if (!receiveLibrary(state->library))
        return nullptr;
    // A fresh receive covers the whole memory, so every known flag is set and
    // LibraryChanges::between can compare every record.
    state->programKnown.fill(true);
    state->scaleKnown.fill(true);
    state->octaveKnown.fill(true);
    state->favoritesKnown = true;
    return state;
}

SynthesizerSession::Outcome SynthesizerSession::writeLibrary(const data::LibraryData& library, bool backUp)
{
    // Reset first, so getWritten reports nothing after a declined or not-kept attempt instead of
    // an earlier write.
    written = {};
    // The warning promises a receive only where this session holds no memory of the port;
    // which unit answers there is asked after the question.
    const auto mayHaveMemory = backUp && hasMemoryOnPort(DeviceHistory::current());
    if (!frontEnd.confirmWrite(backUp && !mayHaveMemory, {}))
        return Outcome::declined;
    if (backUp && !backUpMemory(mayHaveMemory))
        return Outcome::notKept;
    WriteLibraryProcess process(library);
    const auto result = frontEnd.run(process);
    // Taken even when the process failed, so the records reached before the error are still
    // recorded.
    written = process.getWritten();
    // whole is true only on success; a failed write records just the records reached, as a change
    // entry.
    recordWrite(written, library, DeviceHistory::current(), process.getDeviceIdentity(),
                result == resultNoError);
    return result == resultNoError ? Outcome::done : Outcome::failed;
}

bool SynthesizerSession::backUpMemory(bool mayHaveMemory)
{
    if (mayHaveMemory)
    {
        IdentifyProcess identify("ConnectionWriteLibraryTitle");
        if (frontEnd.run(identify) != resultNoError)
            return false;
        // The identity asked here decides the key. The same port answered by another unit misses
        // and falls through to a full backup.
        if (storedMemories.contains(memoryKey(DeviceHistory::current(), identify.getDeviceIdentity())))
            return true;
    }
    auto memory = std::make_unique<data::LibraryData>();
    ReceiveLibraryProcess backup(*memory, "ConnectionBackUpBeforeWritingTitle",
                                 "CommunicationProcessBackUpBeforeWriting");
    if (frontEnd.run(backup) != resultNoError)
        return false;
    juce::String problem;
    // Only a committed store lets the write start; otherwise the front end shows the history's
    // problem and nothing is written.
    if (storeMemory(*memory, DeviceHistory::current(), backup.getDeviceIdentity(), problem))
        return true;
    frontEnd.reportNotKept(problem);
    return false;
}

SynthesizerSession::Outcome SynthesizerSession::writeChanges(const data::LibraryData& library,
                                                             bool receiveFirst, bool backUp)
{
    written = {};
    // With receiveFirst the history lookup is skipped. Without it, synthesizerState still receives
    // the memory when the history has no state for the unit.
    const auto known = synthesizerState(!receiveFirst);
    if (known == nullptr)
        return Outcome::failed;
    const auto changes = file::LibraryChanges::between(*known, library);
    if (changes.empty())
    {
        frontEnd.reportNothingToWrite();
        return Outcome::nothingToWrite;
    }
    if (!frontEnd.confirmWrite(backUp, changes.summary(library)))
        return Outcome::declined;
    // The ports are open since the state was learnt.
    const auto ports = DeviceHistory::current();
    // Left empty without backUp, so the process writes without storing anything first.
    WriteChangesProcess::BackupKeeper keeper;
    if (backUp)
        // On the communication thread, between the receive of what is overwritten and the first write.
        keeper = [this, &ports, &changes](const data::LibraryData& backup, const juce::String& identity,
                                          juce::String& problem)
        {
            auto overwritten = changes;
            // Cleared on a copy only, so the changes the process writes still include favorites.
            overwritten.favorites = false;
            auto entry = overwritten.entry(EntryKind::receive, backup);
            ports.describe(entry, identity);
            return history.store(std::move(entry), problem);
        };
    WriteChangesProcess process(library, changes, keeper);
    const auto result = frontEnd.run(process);
    written = process.getWritten();
    // Recorded as partial: only the acknowledged records go into the history, and nothing when
    // none were reached.
    recordWrite(written, library, ports, process.getDeviceIdentity(), false);
    // Tested before success so a refused backup is reported as notKept, not as a plain failure.
    if (result == resultNotKeptInHistory)
        return Outcome::notKept;
    return result == resultNoError ? Outcome::done : Outcome::failed;
}

SynthesizerSession::Outcome SynthesizerSession::writePrograms(const std::vector<int>& numbers,
                                                              const data::LibraryData& library)
{
    written = {};
    // No backup is offered for a program write, so the question never announces a receive.
    if (!frontEnd.confirmWrite(false, {}))
        return Outcome::declined;
    WriteSelectedProgramProcess process(numbers, library);
    if (frontEnd.run(process) != resultNoError)
        return Outcome::failed;
    // Set only on success; a failed program write leaves written empty.
    written.programs = numbers;
    record(HistoryEntry::ofPrograms(EntryKind::write, library, numbers), process);
    return Outcome::done;
}

void SynthesizerSession::record(file::HistoryEntry entry, const DeviceCommunicationProcess& process)
{
    const auto ports = DeviceHistory::current();
    ports.describe(entry, process.getDeviceIdentity());
    // A write drops this session's stored memory of that unit, so the next backed-up library write
    // receives again.
    if (entry.kind == EntryKind::write)
        storedMemories.removeString(memoryKey(ports, process.getDeviceIdentity()));
    history.record(std::move(entry));
}

bool SynthesizerSession::storeMemory(const data::LibraryData& memory, const DeviceHistory& ports,
                                     const juce::String& identity, juce::String& problem)
{
    auto entry = HistoryEntry::ofLibrary(EntryKind::receive, memory);
    ports.describe(entry, identity);
    if (!history.store(std::move(entry), problem))
        return false;
    // addIfNotAlreadyThere keeps one key per unit when the same memory is stored twice.
    storedMemories.addIfNotAlreadyThere(memoryKey(ports, identity));
    return true;
}

void SynthesizerSession::recordWrite(const file::LibraryChanges& reached, const data::LibraryData& library,
                                     const DeviceHistory& ports, const juce::String& identity, bool whole)
{
    // Removed before the early return, so any write attempt, even one that reached nothing, drops
    // the stored memory for that unit.
    storedMemories.removeString(memoryKey(ports, identity));
    if (!whole && reached.empty())
        return;
    auto entry =
        whole ? HistoryEntry::ofLibrary(EntryKind::write, library) : reached.entry(EntryKind::write, library);
    ports.describe(entry, identity);
    history.record(std::move(entry));
}

juce::String SynthesizerSession::memoryKey(const DeviceHistory& ports, const juce::String& identity)
{
    // Example: source "In" and identity "X" give "In\nX"; hasMemoryOnPort cuts at the first
    // newline to get the source back.
    return ports.source() + "\n" + identity;
}

bool SynthesizerSession::hasMemoryOnPort(const DeviceHistory& ports) const
{
    // Matches any unit on the port whatever its identity, since the identity is only learnt by
    // asking.
    for (const auto& key : storedMemories)
        if (key.upToFirstOccurrenceOf("\n", false, false) == ports.source())
            return true;
    return false;
}

} // namespace midi
