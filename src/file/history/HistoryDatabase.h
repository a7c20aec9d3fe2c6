#pragma once

#include "data/LibraryData.h"
#include "file/history/HistoryEntry.h"
#include "file/history/SqliteDatabase.h"

#include <array>
#include <memory>
#include <span>

namespace file
{

// One line of the history's list.
struct EntrySummary
{
    std::int64_t id = 0;
    juce::String time, kind, scope, source, portIn, portOut, device;
    int programs = 0;
    // Program slots that differ from the entry before it of the same source (all of them for the first).
    int changed = 0;
};

// Records as of an entry: which slots are known and what they hold. The
// library's unknown slots keep their initial contents.
struct HistoryState
{
    std::int64_t entry = 0;
    juce::String source;
    data::LibraryData library;
    std::array<bool, data::LibraryData::numPrograms> programKnown{};
    std::array<bool, data::LibraryData::numTunings> scaleKnown{};
    std::array<bool, data::LibraryData::numTunings> octaveKnown{};
    bool favoritesKnown = false;
};

// Where a program was seen last.
struct Sighting
{
    std::int64_t program = 0;
    std::int64_t entry = 0;
    int slot = 0;
    juce::String name, time, source;
};

// A schema step: the SQL that takes the database to `version`.
struct Migration
{
    int version;
    const char* sql;
};

// The history of every program and tuning that was received, written, opened or
// saved, in an SQLite file. Records are stored once by the SHA-256 of their
// exact bytes; an entry is a snapshot of slots pointing at them. Failures are
// values: an operation returns false, 0 or nothing and getProblem() says why.
class HistoryDatabase
{
public:
    // $XDG_DATA_HOME (or ~/.local/share)/selvarine-librarian/history.sqlite3.
    static juce::File defaultFile();
    static std::span<const Migration> migrations();

    // Opens or creates the file (user-only, in a user-only folder), moving a damaged
    // one aside and bringing an older schema up to date on a copy.
    bool open(const juce::File& file);
    bool open(const juce::File& file, std::span<const Migration> steps);
    bool isOpen() const { return database.isOpen(); }
    // Open and able to take entries (not read-only, nor written by a newer version).
    bool isWritable() const { return database.isOpen() && writable; }
    void close()
    {
        database.close();
        writable = false;
    }
    const juce::String& getProblem() const { return problem; }
    // The damaged file that the last open or add moved aside, or a null file.
    const juce::File& getMovedAside() const { return movedAside; }
    int getSchemaVersion();

    // The new entry's id, or 0.
    std::int64_t add(const HistoryEntry& entry);

    // Newest first; limit 0 lists all.
    std::vector<EntrySummary> entries(int limit = 0);
    std::optional<EntrySummary> entry(std::int64_t id);
    // Only the records the entry itself covers.
    std::unique_ptr<HistoryState> entryRecords(std::int64_t id);
    // The source's records as of the entry: its last whole entry up to then, with
    // the later ones applied in order.
    std::unique_ptr<HistoryState> stateAt(std::int64_t id);
    // As of the source's newest entry.
    std::unique_ptr<HistoryState> knownState(const juce::String& source);
    // Distinct programs whose name contains the text, case-insensitively; newest sighting first.
    std::vector<Sighting> find(const juce::String& text, int limit = 0);
    // Keeps the newest `keep` entries of every source and drops the records no entry uses;
    // the number of entries removed, or -1.
    int prune(int keep);
    bool backupTo(const juce::File& destination);

private:
    bool openFile(const juce::File& file, std::span<const Migration> steps, bool mayMoveAside);
    bool migrate(std::span<const Migration> steps);
    bool moveAside();
    std::int64_t insertEntry(const HistoryEntry& entry);
    std::int64_t storeRecord(const char* table, const std::uint8_t* bytes, size_t size, bool isProgram);
    void apply(std::int64_t entryId, HistoryState& state);
    bool fail(const juce::String& what);

    SqliteDatabase database;
    juce::File file;
    juce::String problem;
    juce::File movedAside;
    bool writable = false;
    // The SQLite result code of the last failure.
    int failedCode = 0;
};

} // namespace file
