#pragma once

#include "file/history/HistoryDatabase.h"

#include <iosfwd>

namespace cli
{

// The command-line tool records into the history as it goes: synchronously, and
// without ever failing the command; a problem is one warning line.
class CliHistory
{
public:
    // False when the entry could not be recorded (the warning is printed).
    static bool record(history::HistoryEntry entry, std::ostream& err);
    // Records a library, program, preset or voicing editor file that was just read or
    // written, as the file holds it; other kinds of file are not recorded.
    static void recordFile(history::EntryKind kind, const juce::File& file, std::ostream& err);
    // The same after a write that returned `code`, which it passes on.
    static int recordWritten(const juce::File& file, int code, std::ostream& err);
    // Records a library file just read into, or written from, `library`, which is what the
    // file holds, without reading the file again.
    static void recordLibrary(history::EntryKind kind, const juce::File& file,
                              const x58147_data::LibraryData& library, std::ostream& err);
    // The synthesizer's known state as of the source's newest entry; null when the
    // history holds none or cannot be read (a warning is printed for the latter).
    static std::unique_ptr<history::HistoryState> knownState(const juce::String& source, std::ostream& err);
};

} // namespace cli
