#pragma once

#include "file/history/LibraryChanges.h"
#include "midi/communication/DeviceHistory.h"
#include "midi/communication/SessionFrontEnd.h"
#include "midi/communication/SessionHistory.h"

#include <memory>
#include <vector>

namespace midi
{

class DeviceCommunicationProcess;

// The sequence the window and the command-line tool both follow with the
// synthesizer: what the history knows of the unit that answers (its port and
// the identity of its inquiry reply, so another unit on the same port is not
// taken for it), the backup of what a write overwrites, committed in the
// history before the first byte of the write is sent, and the record of
// exactly the slots a write reached. The front end runs the processes and
// asks; the caller applies what was received. The thread that drives it.
class SynthesizerSession
{
public:
    enum class Outcome
    {
        done,
        failed,
        declined,
        notKept,
        nothingToWrite
    };

    SynthesizerSession(SessionFrontEnd& frontEnd, SessionHistory& history);

    // Whole memory or the listed programs into `received`, recorded; false when the receive failed.
    bool receiveLibrary(data::LibraryData& received);
    bool receivePrograms(const std::vector<int>& numbers, data::LibraryData& received);
    // The synthesizer's memory: as the history knows it for the unit that answers when
    // `fromHistory` and it knows any, else received now; null when a conversation failed.
    std::unique_ptr<file::HistoryState> synthesizerState(bool fromHistory);

    // The whole library; with `backUp`, the synthesizer's memory is first received and
    // stored in the history unless this session already did with no write since.
    Outcome writeLibrary(const data::LibraryData& library, bool backUp);
    // Only what differs from the synthesizer's state (received first when the history knows
    // none or `receiveFirst`); with `backUp`, what it overwrites is received and stored first.
    Outcome writeChanges(const data::LibraryData& library, bool receiveFirst, bool backUp);
    Outcome writePrograms(const std::vector<int>& numbers, const data::LibraryData& library);

    // Records what another conversation of this session received or wrote.
    void record(file::HistoryEntry entry, const DeviceCommunicationProcess& process);
    // What the last write reached: the records the synthesizer acknowledged.
    const file::LibraryChanges& getWritten() const { return written; }

private:
    // Stores a whole receive, committed, and remembers that this session has that memory.
    // Ports are named after a conversation, since the tool opens them for its first one.
    bool storeMemory(const data::LibraryData& memory, const DeviceHistory& ports,
                     const juce::String& identity, juce::String& problem);
    // Receives and stores the whole memory unless this session has it from the unit that
    // answers; false when nothing may be written.
    bool backUpMemory(bool mayHaveMemory);
    void recordWrite(const file::LibraryChanges& reached, const data::LibraryData& library,
                     const DeviceHistory& ports, const juce::String& identity, bool whole);
    static juce::String memoryKey(const DeviceHistory& ports, const juce::String& identity);
    bool hasMemoryOnPort(const DeviceHistory& ports) const;

    SessionFrontEnd& frontEnd;
    SessionHistory& history;
    // Port and identity of each unit whose whole memory this session stored, with no write since.
    juce::StringArray storedMemories;
    file::LibraryChanges written;
};

} // namespace midi
