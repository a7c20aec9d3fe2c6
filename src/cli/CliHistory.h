#pragma once

#include "file/history/HistoryEntry.h"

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
};

} // namespace cli
