#pragma once

#include "file/history/HistoryEntry.h"

namespace file
{

// Reads a library, program, preset or voicing editor file as a history entry
// whose source is the file's full path.
class HistoryFileEntry
{
public:
    // A read error code (0 on success); ReadErrorInvalidType for other kinds of file.
    static int read(const juce::File& file, EntryKind kind, HistoryEntry& entry);
};

} // namespace file
