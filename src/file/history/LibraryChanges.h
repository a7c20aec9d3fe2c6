#pragma once

#include "file/history/HistoryDatabase.h"

#include <vector>

namespace file
{

// The records in which a library differs from a synthesizer's known state; a slot
// whose state is not known counts as differing.
struct LibraryChanges
{
    std::vector<int> programs;
    std::vector<int> scales;
    std::vector<int> octaves;
    bool favorites = false;

    static LibraryChanges between(const HistoryState& known, const data::LibraryData& library);

    bool empty() const { return count() == 0; }
    int count() const;
    // "program 5 NAME", "scale 2", "octave 1", "favorites": one line per record, 1-based.
    juce::StringArray describe(const data::LibraryData& library) const;
    // "N records will be written: " and the first few, in the user's language.
    juce::String summary(const data::LibraryData& library) const;
    // An entry of the library's records that these changes cover.
    HistoryEntry entry(EntryKind kind, const data::LibraryData& library) const;
};

} // namespace file
