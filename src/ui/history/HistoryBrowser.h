#pragma once

#include "file/history/HistoryDatabase.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui
{

// What the History window shows, read from the history database on a connection of
// its own: the entries newest first, the chosen entry's programs and whether each
// differs from the library, and the programs whose name holds a search text. Message
// thread. Every read is an indexed query and the recorder's worker never waits for the
// message thread, so a read waits at most for the worker's current entry.
class HistoryBrowser
{
public:
    // The newest entries listed; older ones stay in the history, found by the search.
    static constexpr int maxListedEntries = 1000;
    // Programs found that are read at once; the window reads further pages when asked.
    static constexpr int hitsPerPage = 200;

    explicit HistoryBrowser(const juce::File& databaseFile);

    // Reads the entry list again, keeping the chosen entry when it is still listed.
    // False, with getProblem(), when the history cannot be opened or read.
    bool refresh();
    // Whether an entry has been committed since the last refresh, by this program's recorder
    // or by another process (the tool): one cheap look at the database's data version.
    bool hasNewEntries();
    const std::vector<file::EntrySummary>& getEntries() const { return entries; }
    const juce::String& getProblem() const { return problem; }

    // Loads the records entry `id` covers; false when there is no such entry or it cannot
    // be read (getProblem() says why).
    bool chooseEntry(std::int64_t id);
    // Shows no entry's programs.
    void clearChosenEntry();
    // The chosen entry's id, 0 when none is chosen.
    std::int64_t getChosenEntry() const { return chosen != nullptr ? chosen->entry : 0; }
    // The slots of the chosen entry's programs, ascending.
    const std::vector<int>& getProgramSlots() const { return slots; }
    // The chosen entry's program in that slot (an init program for a slot it does not cover).
    const data::ProgramData& getProgram(int slot) const;
    // Whether the chosen entry's program in the slot differs from the library's program there.
    bool differsFromLibrary(int slot, const data::LibraryData& library) const;
    // The chosen entry's source as of that entry: its last whole entry up to then with the
    // later ones applied, and which records that leaves unknown; what "Open as Library" opens.
    std::unique_ptr<file::HistoryState> chosenState();

    // Finds the programs whose name contains the text, case-insensitively, the first page of
    // them; an empty text finds nothing. False, with getProblem(), when the search failed.
    bool search(const juce::String& text);
    // Whether more programs match than have been read, and reading the next page of them.
    bool hasMoreHits() const { return moreHits; }
    bool loadMoreHits();
    const std::vector<file::Sighting>& getHits() const { return hits; }
    // The program of a hit as it was seen, or nothing when it is gone.
    std::optional<data::ProgramData> hitProgram(size_t index);

    // "2026-01-31 13:34:56" in local time, from the entry's UTC time.
    static juce::String localTime(const juce::String& utcTime);
    // A file's name followed by its folder in parentheses; a port name as it is.
    static juce::String describeSource(const juce::String& source);

private:
    bool ensureOpen();
    bool readPage();
    // Keeps the database's problem when its last read failed; true when it did not.
    bool noteReadResult();

    juce::File file;
    file::HistoryDatabase database;
    juce::String problem;
    std::vector<file::EntrySummary> entries;
    std::unique_ptr<file::HistoryState> chosen;
    std::vector<int> slots;
    std::vector<file::Sighting> hits;
    juce::String searchedText;
    bool moreHits = false;
    std::int64_t seenVersion = -1;
    // The records of the entry last read for a hit.
    std::unique_ptr<file::HistoryState> hitEntry;
};

} // namespace ui
