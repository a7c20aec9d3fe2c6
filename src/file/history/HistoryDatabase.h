#pragma once

#include "data/LibraryData.h"
#include "file/history/HistoryEntry.h"
#include "file/history/SqliteDatabase.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <sys/types.h>
#include <vector>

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
// library's unknown slots keep their initial contents, as placeholders.
struct HistoryState
{
    // Programs, user scales, user octaves and the favorites.
    static constexpr int numRecords = data::LibraryData::numPrograms + 2 * data::LibraryData::numTunings + 1;

    std::int64_t entry = 0;
    juce::String source;
    data::LibraryData library;
    std::array<bool, data::LibraryData::numPrograms> programKnown{};
    std::array<bool, data::LibraryData::numTunings> scaleKnown{};
    std::array<bool, data::LibraryData::numTunings> octaveKnown{};
    bool favoritesKnown = false;

    // Every record is known: the state builds on a whole receive, write or file.
    bool isWhole() const { return countUnknown() == 0; }
    int countUnknown() const;
    // "programs 2-200, scales 1-6, octaves 1-6, favorites": the records not known.
    juce::String describeUnknown() const;
    // The unknown slots of one kind, 1-based, as "2-4, 7"; empty when all are known.
    static juce::String unknownRanges(std::span<const bool> known);
};

// What a prune removed, and what it kept beyond the newest entries asked for.
struct PruneResult
{
    int removed = 0;
    // Older entries that a kept one builds on: its source's last whole entry and those after it.
    int keptForState = 0;
};

// Where a program was seen last.
struct Sighting
{
    std::int64_t program = 0;
    std::int64_t entry = 0;
    int slot = 0;
    juce::String name, time, source;
};

// A schema step: the SQL that takes the database to `version`. The steps run in place inside
// one transaction, so a step holds only what a transaction can (no VACUUM, no journal mode).
struct Migration
{
    int version;
    const char* sql;
};

// The history of every program and tuning that was received, written, opened or
// saved, in an SQLite file. Records are stored once by the SHA-256 of their
// exact bytes; an entry is a snapshot of slots pointing at them. Failures are
// values: an operation returns false, 0 or nothing and getProblem() says why;
// after a read that found nothing, readFailed() tells an error from an absence.
//
// Other processes may hold the same file at any time, so the file is never
// replaced: a schema step runs in place in one transaction, a backup goes to
// another file, and a connection whose file was moved away (a damaged one moved
// aside by another process) reopens the file now at the path before writing.
class HistoryDatabase
{
public:
    // Longest text find() takes; program names are far shorter.
    static constexpr int maxSearchLength = 1000;

    // $XDG_DATA_HOME (or ~/.local/share)/selvarine-librarian/history.sqlite3.
    static juce::File defaultFile();
    static std::span<const Migration> migrations();

    // Opens or creates the file (user-only, in a user-only folder), moving a damaged
    // one aside and bringing an older schema up to date in place. A symbolic link, or
    // a file or folder of another user, is refused and left as it is.
    bool open(const juce::File& file);
    bool open(const juce::File& file, std::span<const Migration> steps);
    bool isOpen() const { return database.isOpen(); }
    // Open and able to take entries (not read-only, nor written by a newer version).
    bool isWritable() const { return database.isOpen() && writable; }
    void close();
    const juce::String& getProblem() const { return problem; }
    // The damaged file that the last open or add moved aside, or a null file.
    const juce::File& getMovedAside() const { return movedAside; }
    int getSchemaVersion();
    // Whether the last read met an error of the database rather than finding nothing.
    bool readFailed() const { return failedRead; }
    // Reopens when the file at the path is no longer the one this connection holds;
    // false when that fails. Writes do this themselves.
    bool followMovedFile();

    // The new entry's id, or 0.
    std::int64_t add(const HistoryEntry& entry);

    // Newest first; limit 0 lists all.
    std::vector<EntrySummary> entries(int limit = 0);
    std::optional<EntrySummary> entry(std::int64_t id);
    // Only the records the entry itself covers.
    std::unique_ptr<HistoryState> entryRecords(std::int64_t id);
    // The source's records as of the entry: its last whole entry up to then, with
    // the later ones applied in order. A synthesizer's entries count only where the same
    // unit answered (same member code and channel on that port).
    std::unique_ptr<HistoryState> stateAt(std::int64_t id);
    // As of the newest entry of the source with that device identity (empty for files).
    std::unique_ptr<HistoryState> knownState(const juce::String& source, const juce::String& device);
    // Distinct programs whose name contains the text, case-insensitively; newest sighting
    // first (then by slot), at most `limit` (0: all), those after `after` when given.
    std::vector<Sighting> find(const juce::String& text, int limit = 0, const Sighting* after = nullptr);
    // Keeps the newest `keep` entries of every source, and the entries those build on,
    // and drops the records no entry uses; nothing on failure.
    std::optional<PruneResult> prune(int keep);
    // A consistent copy into another file, through a new file beside it renamed over it
    // when complete; refused for the history itself (or its log) and for a folder.
    bool backupTo(const juce::File& destination);

private:
    bool openFile(const juce::File& file, bool mayMoveAside);
    bool reopen();
    bool migrate();
    bool moveAside();
    bool isAtPath() const;
    bool isNewerThanKnown();
    bool isHistoryFile(const juce::File& other) const;
    std::int64_t insertEntry(const HistoryEntry& entry);
    bool apply(std::int64_t entryId, HistoryState& state);
    bool fail(const juce::String& what);
    bool failRead(const juce::String& what, const juce::String& error);
    int latestVersion() const { return steps.empty() ? 0 : steps.back().version; }

    SqliteDatabase database;
    juce::File file;
    std::vector<Migration> steps;
    juce::String problem;
    juce::File movedAside;
    bool writable = false;
    bool failedRead = false;
    // The SQLite result code of the last failure.
    int failedCode = 0;
    // The file this connection holds, to tell when the path names another.
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
};

} // namespace file
