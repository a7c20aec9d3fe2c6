#pragma once

#include "file/history/HistoryDatabase.h"

#include <iosfwd>

namespace cli
{

// The tool's one connection to the history for the length of a command, which the tool
// hands to the commands: opened when first needed, so that the entries of one command
// share one opening and the closing checkpoint with its syncs. The tool records as it
// goes, synchronously, and never fails a command for it: a problem is one warning line.
class CliHistory
{
public:
    explicit CliHistory(const juce::File& file = file::HistoryDatabase::defaultFile());

    // False when the entry could not be recorded (the warning is printed, and the
    // problem given to `problem` when asked for).
    bool record(file::HistoryEntry entry, std::ostream& err, juce::String* problem = nullptr);
    // Records a library, program, preset or voicing editor file that was just read or
    // written, as the file holds it; other kinds of file are not recorded.
    void recordFile(file::EntryKind kind, const juce::File& file, std::ostream& err);
    // Records a library file just read into, or written from, `library`, which is what the
    // file holds, without reading the file again.
    void recordLibrary(file::EntryKind kind, const juce::File& file, const data::LibraryData& library,
                       std::ostream& err);
    // The synthesizer's known state as of the newest entry of the source and identity; null
    // when the history holds none or cannot be read (a warning is printed for the latter).
    std::unique_ptr<file::HistoryState> knownState(const juce::String& source, const juce::String& identity,
                                                   std::ostream& err);
    // The connection, opened if it is not yet; when it cannot be opened it stays closed
    // and its problem says why.
    file::HistoryDatabase& connect(std::ostream& err);

    // "the history was damaged; it was moved to ..." when the database moved a damaged
    // file aside since `before` (a null file: since it was opened).
    static void warnMovedAside(const file::HistoryDatabase& database, const juce::File& before,
                               std::ostream& err);

private:
    juce::File historyFile;
    file::HistoryDatabase database;

    JUCE_DECLARE_NON_COPYABLE(CliHistory)
};

} // namespace cli
