#pragma once

#include "data/LibraryData.h"
#include "file/history/HistoryConnection.h"
#include "file/history/HistoryEntry.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace file
{

// One line of the history's list.
struct EntrySummary
{
    std::int64_t id = 0;
    juce::String time, kind, scope, source, portIn, portOut, device;
    int programs = 0;
    // Programs that differ from the previous entry that knew the same slot, whatever its source
    // (a slot no entry knew before counts).
    int changed = 0;
    // The slots (0-based) of an entry that is not a whole library or preset; empty for those.
    std::vector<int> programSlots, scaleSlots, octaveSlots;
    bool favorites = false;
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
    // Ascending 0-based slots as 1-based ranges: {1, 2, 3, 6} gives "2-4, 7".
    static juce::String slotRanges(const std::vector<int>& slots);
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
    // The kind of the entry it was seen in: "receive", "write", "open", "save" or "add".
    juce::String kind;
};

// The history of every program and tuning that was received, written, opened or
// saved: its entries and the queries on them, over a HistoryConnection that opens,
// brings up to date and repairs the file. Records are stored once by the SHA-256 of
// their exact bytes; an entry is a snapshot of slots pointing at them. Failures are
// values: an operation returns false, 0 or nothing and getProblem() says why; after a
// read that found nothing, readFailed() tells an error from an absence.
class HistoryDatabase
{
public:
    // Longest text find() takes; program names are far shorter.
    static constexpr int maxSearchLength = 1000;

    static juce::File defaultFile() { return HistoryConnection::defaultFile(); }
    static std::span<const Migration> migrations() { return HistoryConnection::migrations(); }

    bool open(const juce::File& file) { return connection.open(file, migrations()); }
    bool open(const juce::File& file, std::span<const Migration> steps)
    {
        return connection.open(file, steps);
    }
    bool isOpen() const { return connection.isOpen(); }
    bool isWritable() const { return connection.isWritable(); }
    void close() { connection.close(); }
    const juce::String& getProblem() const { return connection.getProblem(); }
    const juce::File& getMovedAside() const { return connection.getMovedAside(); }
    int getSchemaVersion() { return connection.getSchemaVersion(); }
    bool followMovedFile() { return connection.followMovedFile(); }
    bool backupTo(const juce::File& destination) { return connection.backupTo(destination); }
    // Changes when another connection has committed an entry since the last call.
    std::int64_t dataVersion() { return connection.dataVersion(); }
    // Whether the last read met an error of the database rather than finding nothing.
    bool readFailed() const { return failedRead; }

    // The new entry's id, or 0. An opening of a file whose records are what the history
    // last knew of that file records nothing new: the id is that of the entry that knew it.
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

private:
    std::int64_t insertEntry(const HistoryEntry& entry);
    // The newest entry of the entry's source when it holds exactly the entry's records, else 0.
    std::int64_t sameAsNewest(const HistoryEntry& entry);
    bool apply(std::int64_t entryId, HistoryState& state);
    bool failRead(const juce::String& what, const juce::String& error);

    HistoryConnection connection;
    bool failedRead = false;
};

} // namespace file
