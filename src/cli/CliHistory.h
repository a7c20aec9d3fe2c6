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
    // The synthesizer's known state as of the source's newest entry; null when the
    // history holds none or cannot be read (a warning is printed for the latter).
    static std::unique_ptr<history::HistoryState> knownState(const juce::String& source, std::ostream& err);
};

} // namespace cli
