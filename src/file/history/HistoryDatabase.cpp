/*
 * Records what the librarian read or sent as entries in the history file, and rebuilds library
 * states from them. Every write goes through insertEntry inside one transaction: programs and
 * tunings are stored once per SHA-256 of their bytes, and per-entry slot rows point at them. A
 * re-read that matches the newest entry of its source returns that entry instead of adding one.
 * Reads build summaries from one shared column list. apply overlays one entry's records onto a
 * HistoryState, and stateAt applies a run of entries oldest first. Each read except apply clears
 * failedRead first, so an empty result can be told apart from a failed one.
 */
#include "file/history/HistoryDatabase.h"

#include "base/Sha256.h"
#include "file/history/HistoryChangedCount.h"
#include "file/history/SqliteStatement.h"
#include "file/history/SqliteTransaction.h"

#include <algorithm>
#include <sqlite3.h>

namespace file
{

namespace
{

// Stored in entry_tunings.kind and compared again in summaryOf and apply, so files already written
// depend on these two values.
constexpr int scaleKind = 0;
constexpr int octaveKind = 1;

// Writes only favorites set 0, as decimal numbers joined by single spaces. apply splits this text
// on spaces, and sameAsNewest compares it as text, so both rely on this exact form.
juce::String favoritesText(const data::FavoriteData& favorites)
{
    juce::StringArray numbers;
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        numbers.add(juce::String(favorites.getFavorite(0, slot)));
    return numbers.joinIntoString(" ");
}

// LIKE's wildcards in the user's text match only themselves.
juce::String likePattern(const juce::String& text)
{
    // Backslash is escaped first, so the backslashes added for % and _ are not doubled: "50%_a\b"
    // becomes "%50\%\_a\\b%". This only works with the ESCAPE '\' that each query using it gives.
    return "%" + text.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_") + "%";
}

// A LIKE pattern for the device identities of one synthesizer unit: an inquiry reply's
// "member M version V channel N" with any version, since new firmware keeps the memory;
// any other identity only as it stands.
juce::String unitPattern(const juce::String& device)
{
    // Splits on spaces only. For example, "member 3 version 1.2 channel 0" has six words and
    // becomes "member 3 version % channel 0", which matches any version.
    const auto words = juce::StringArray::fromTokens(device, " ", "");
    if (words.size() == 6 && words[0] == "member" && words[2] == "version" && words[4] == "channel" &&
        words[1].containsOnly("0123456789") && words[5].containsOnly("0123456789"))
        return "member " + words[1] + " version % channel " + words[5];
    // Any other identity is escaped like search text, and the surrounding % are dropped so it
    // matches only itself.
    return likePattern(device).substring(1).dropLastCharacters(1);
}

} // namespace

// One per program, scale and octave slot whose known flag is false, plus one if favorites are
// unknown.
int HistoryState::countUnknown() const
{
    const auto unknown = [](const auto& known)
    { return static_cast<int>(std::count(known.begin(), known.end(), false)); };
    return unknown(programKnown) + unknown(scaleKnown) + unknown(octaveKnown) + (favoritesKnown ? 0 : 1);
}

// Joins each run of unknown slots into a 1-based range. For example, {true, false, false, false,
// true, false} gives "2-4, 6": the run at 1..3 becomes "2-4", and first jumps to its end.
juce::String HistoryState::unknownRanges(std::span<const bool> known)
{
    juce::StringArray ranges;
    for (size_t first = 0; first < known.size(); ++first)
    {
        if (known[first])
            continue;
        auto last = first;
        while (last + 1 < known.size() && !known[last + 1])
            ++last;
        ranges.add(juce::String(first + 1) + (last > first ? "-" + juce::String(last + 1) : juce::String()));
        first = last;
    }
    return ranges.joinIntoString(", ");
}

// Merges only neighbours that step by exactly one, so the slots are expected in ascending order.
// For example, {0, 1, 2, 5} gives "1-3, 6"; unsorted or repeated slots come out as separate items.
juce::String HistoryState::slotRanges(const std::vector<int>& slots)
{
    juce::StringArray ranges;
    for (size_t first = 0; first < slots.size(); ++first)
    {
        auto last = first;
        while (last + 1 < slots.size() && slots[last + 1] == slots[last] + 1)
            ++last;
        ranges.add(juce::String(slots[first] + 1) +
                   (last > first ? "-" + juce::String(slots[last] + 1) : juce::String()));
        first = last;
    }
    return ranges.joinIntoString(", ");
}

// For example, "programs 2-4, octaves 1, favorites". The text is empty when everything is known.
juce::String HistoryState::describeUnknown() const
{
    juce::StringArray parts;
    const auto add = [&parts](const char* kind, std::span<const bool> known)
    {
        if (const auto ranges = unknownRanges(known); ranges.isNotEmpty())
            parts.add(juce::String(kind) + " " + ranges);
    };
    add("programs", programKnown);
    add("scales", scaleKnown);
    add("octaves", octaveKnown);
    if (!favoritesKnown)
        parts.add("favorites");
    return parts.joinIntoString(", ");
}

// Returns the new entry's id, or the id of an identical newest entry, or 0 on failure. A problem
// already noted by followMovedFile is kept rather than overwritten.
std::int64_t HistoryDatabase::add(const HistoryEntry& entry)
{
    if (!followMovedFile() || !isWritable())
    {
        if (getProblem().isEmpty())
            connection.setProblem("the history is not open for writing");
        return 0;
    }
    auto id = insertEntry(entry);
    // Damaged, or found damaged and moved aside by another process meanwhile: either way
    // the file at the path takes the entry.
    if (id == 0 && SqliteDatabase::isDamage(connection.getFailedCode()) && connection.repair())
        id = insertEntry(entry);
    return id;
}

// Compares the entry with the newest one of the same source: scope, whether favorites are present
// and their text, record counts, then every program and tuning by slot and hash. Returns that
// entry's id when everything matches, otherwise 0. Equal counts keep a stored entry with extra
// records from matching.
std::int64_t HistoryDatabase::sameAsNewest(const HistoryEntry& entry)
{
    auto& database = connection.sqlite();
    SqliteStatement newest(database, "SELECT id, scope, favorites FROM entries WHERE source = ? "
                                     "ORDER BY id DESC LIMIT 1");
    newest.bind(1, entry.source);
    // isNull equal to has_value means exactly one side has favorites.
    if (newest.step() != SQLITE_ROW || newest.text(1) != entry.scope ||
        newest.isNull(2) == entry.favorites.has_value() ||
        (entry.favorites && newest.text(2) != favoritesText(*entry.favorites)))
        return 0;
    const auto id = newest.integer(0);
    const auto countOf = [&database, id](const char* sql)
    {
        SqliteStatement count(database, sql);
        count.bind(1, id);
        // A failed count gives the largest size_t, so it compares unequal even with an entry that
        // has no records.
        return count.step() == SQLITE_ROW ? static_cast<size_t>(count.integer(0)) : ~size_t{0};
    };
    if (countOf("SELECT count(*) FROM entry_programs WHERE entry = ?") != entry.programs.size() ||
        countOf("SELECT count(*) FROM entry_tunings WHERE entry = ?") !=
            entry.scales.size() + entry.octaves.size())
        return 0;
    SqliteStatement program(database, "SELECT 1 FROM entry_programs s JOIN programs p ON p.id = s.program "
                                      "WHERE s.entry = ? AND s.slot = ? AND p.hash = ? "
                                      "AND s.programmer = ? AND s.comment = ?");
    for (const auto& [slot, data] : entry.programs)
    {
        const auto hash = base::Sha256::of(data.getBytes(), data.size);
        program.bind(1, id)
            .bind(2, slot)
            .bind(3, hash.data(), static_cast<int>(hash.size()))
            .bind(4, data.getInformation().getProgrammer())
            .bind(5, data.getInformation().getComment());
        const auto found = program.step() == SQLITE_ROW;
        // Reset after each step so the same statement can be bound again for the next slot.
        program.reset();
        if (!found)
            return 0;
    }
    SqliteStatement tuning(database, "SELECT 1 FROM entry_tunings s JOIN tunings t ON t.id = s.tuning "
                                     "WHERE s.entry = ? AND s.kind = ? AND s.slot = ? AND t.hash = ?");
    const auto holds = [&tuning, id](int kind, int slot, const std::uint8_t* bytes, size_t size)
    {
        const auto hash = base::Sha256::of(bytes, size);
        tuning.bind(1, id).bind(2, kind).bind(3, slot).bind(4, hash.data(), static_cast<int>(hash.size()));
        const auto found = tuning.step() == SQLITE_ROW;
        tuning.reset();
        return found;
    };
    for (const auto& [slot, scale] : entry.scales)
        if (!holds(scaleKind, slot, scale.getBytes(), scale.size))
            return 0;
    for (const auto& [slot, octave] : entry.octaves)
        if (!holds(octaveKind, slot, octave.getBytes(), octave.size))
            return 0;
    return id;
}

// The whole entry is written inside one transaction; every early return skips the commit. Any
// failure is noted on the connection, and the result is 0.
std::int64_t HistoryDatabase::insertEntry(const HistoryEntry& entry)
{
    auto& database = connection.sqlite();
    SqliteTransaction transaction(database);
    if (!transaction.isActive())
    {
        connection.fail("cannot lock the history");
        return 0;
    }
    // A newer program may have brought the schema beyond this one's since it opened the file.
    if (connection.isNewerThanKnown())
        return 0;
    // Reading a file again that the history already knows as it is tells nothing new;
    // recording it each time buried the entries that did.
    if (entry.kind == EntryKind::open)
        if (const auto known = sameAsNewest(entry); known != 0)
            return known;
    const auto failed = [this](const char* what)
    {
        connection.fail(what);
        return std::int64_t{0};
    };

    SqliteStatement insert(database,
                           "INSERT INTO entries(time, kind, scope, source, port_in, port_out, device, "
                           "favorites) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    // An empty time means now.
    insert.bind(1, entry.time.isEmpty() ? HistoryEntry::currentTime() : entry.time)
        .bind(2, entryKindName(entry.kind))
        .bind(3, entry.scope)
        .bind(4, entry.source)
        .bind(5, entry.portIn)
        .bind(6, entry.portOut)
        .bind(7, entry.device);
    // Left unbound when favorites are unknown, so the column is NULL. Summaries and apply test for
    // that NULL.
    if (entry.favorites)
        insert.bind(8, favoritesText(*entry.favorites));
    if (insert.run() != SQLITE_DONE)
        return failed("cannot record the entry");
    // Read before any further insert changes the last inserted id.
    const auto entryId = database.lastInsertId();

    SqliteStatement findProgram(database, "SELECT id FROM programs WHERE hash = ?");
    SqliteStatement addProgram(database, "INSERT INTO programs(hash, sound, name, bytes) VALUES(?, ?, ?, ?)");
    // No column list is given, so the five values follow the table's own column order: entry,
    // slot, program, programmer, comment.
    SqliteStatement addSlot(database, "INSERT INTO entry_programs VALUES(?, ?, ?, ?, ?)");
    for (const auto& [slot, program] : entry.programs)
    {
        const auto* bytes = program.getBytes();
        const auto hash = base::Sha256::of(bytes, program.size);
        findProgram.bind(1, hash.data(), static_cast<int>(hash.size()));
        // 0 means not found here and below, since a SQLite rowid assigned on insert is never 0.
        auto programId = findProgram.step() == SQLITE_ROW ? findProgram.integer(0) : 0;
        findProgram.reset();
        if (programId == 0)
        {
            // The sound hash covers the program with its name area zeroed. Two programs that
            // differ only in name get the same sound hash but separate rows, since rows are keyed
            // by the full hash.
            std::array<std::uint8_t, data::ProgramData::size> blanked;
            std::copy(bytes, bytes + blanked.size(), blanked.begin());
            std::fill_n(blanked.begin() + data::ProgramData::nameOffset, data::ProgramData::nameAreaLength,
                        std::uint8_t{0});
            const auto sound = base::Sha256::of(blanked.data(), blanked.size());
            addProgram.bind(1, hash.data(), static_cast<int>(hash.size()))
                .bind(2, sound.data(), static_cast<int>(sound.size()))
                .bind(3, program.getProgramName().trimEnd())
                .bind(4, bytes, static_cast<int>(program.size));
            if (addProgram.run() != SQLITE_DONE)
                return failed("cannot record a program");
            programId = database.lastInsertId();
        }
        addSlot.bind(1, entryId)
            .bind(2, slot)
            .bind(3, programId)
            .bind(4, program.getInformation().getProgrammer())
            .bind(5, program.getInformation().getComment());
        if (addSlot.run() != SQLITE_DONE)
            return failed("cannot record a program slot");
    }

    SqliteStatement findTuning(database, "SELECT id FROM tunings WHERE hash = ?");
    SqliteStatement addTuning(database, "INSERT INTO tunings(hash, bytes) VALUES(?, ?)");
    SqliteStatement addTuningSlot(database, "INSERT INTO entry_tunings VALUES(?, ?, ?, ?)");
    // Tunings are keyed by hash alone, and the kind is kept in the slot row. Identical bytes
    // stored as a scale and as an octave therefore share one tunings row.
    const auto storeTuning = [&](int kind, int slot, const std::uint8_t* bytes, size_t size)
    {
        const auto hash = base::Sha256::of(bytes, size);
        findTuning.bind(1, hash.data(), static_cast<int>(hash.size()));
        auto tuningId = findTuning.step() == SQLITE_ROW ? findTuning.integer(0) : 0;
        findTuning.reset();
        if (tuningId == 0)
        {
            addTuning.bind(1, hash.data(), static_cast<int>(hash.size()))
                .bind(2, bytes, static_cast<int>(size));
            if (addTuning.run() != SQLITE_DONE)
                return false;
            tuningId = database.lastInsertId();
        }
        // Columns in table order: entry, kind, slot, tuning.
        return addTuningSlot.bind(1, entryId).bind(2, kind).bind(3, slot).bind(4, tuningId).run() ==
               SQLITE_DONE;
    };
    for (const auto& [slot, scale] : entry.scales)
        if (!storeTuning(scaleKind, slot, scale.getBytes(), scale.size))
            return failed("cannot record a scale");
    for (const auto& [slot, octave] : entry.octaves)
        if (!storeTuning(octaveKind, slot, octave.getBytes(), octave.size))
            return failed("cannot record an octave");

    // The appended WHERE limits the shared statement to the new entry. It runs after all of the
    // entry's slot rows exist and before the commit.
    SqliteStatement changed(database, HISTORY_COUNT_CHANGED_SQL " WHERE id = ?");
    if (changed.bind(1, entryId).run() != SQLITE_DONE)
        return failed("cannot compare the entry with the history");
    if (transaction.commit() != SQLITE_OK)
        return failed("cannot finish recording the entry");
    return entryId;
}

namespace
{

// The columns of an entry's summary, for a query over `entries` named e.
constexpr const char* summaryColumns = R"sql(
    e.id, e.time, e.kind, e.scope, e.source, e.port_in, e.port_out, e.device,
    (SELECT count(*) FROM entry_programs WHERE entry = e.id), e.changed,
    CASE WHEN e.scope IN ('library', 'preset') THEN NULL
         ELSE (SELECT group_concat(slot) FROM (SELECT slot FROM entry_programs WHERE entry = e.id ORDER BY slot))
    END,
    (SELECT group_concat(kind || ':' || slot) FROM (SELECT kind, slot FROM entry_tunings WHERE entry = e.id
                                                    ORDER BY kind, slot)),
    e.favorites IS NOT NULL)sql";

// Column indexes follow summaryColumns. Column 10 is NULL for library and preset scopes, so their
// programSlots stay empty. Column 11 holds "kind:slot" pairs: "0:3,1:0" gives scale slot 3 and
// octave slot 0.
EntrySummary summaryOf(const SqliteStatement& row)
{
    EntrySummary summary;
    summary.id = row.integer(0);
    summary.time = row.text(1);
    summary.kind = row.text(2);
    summary.scope = row.text(3);
    summary.source = row.text(4);
    summary.portIn = row.text(5);
    summary.portOut = row.text(6);
    summary.device = row.text(7);
    summary.programs = static_cast<int>(row.integer(8));
    summary.changed = static_cast<int>(row.integer(9));
    for (const auto& slot : juce::StringArray::fromTokens(row.text(10), ",", ""))
        summary.programSlots.push_back(slot.getIntValue());
    for (const auto& tuning : juce::StringArray::fromTokens(row.text(11), ",", ""))
        (tuning.upToFirstOccurrenceOf(":", false, false).getIntValue() == scaleKind ? summary.scaleSlots
                                                                                    : summary.octaveSlots)
            .push_back(tuning.fromFirstOccurrenceOf(":", false, false).getIntValue());
    summary.favorites = row.integer(12) != 0;
    return summary;
}

} // namespace

// Newest first. A limit of 0 or less binds -1, which SQLite takes as no limit. A failure returns
// an empty list with failedRead set.
std::vector<EntrySummary> HistoryDatabase::entries(int limit)
{
    failedRead = false;
    std::vector<EntrySummary> list;
    SqliteStatement query(connection.sqlite(), (juce::String("SELECT ") + summaryColumns +
                                                " FROM entries e ORDER BY e.id DESC LIMIT ?")
                                                   .toRawUTF8());
    query.bind(1, limit > 0 ? std::int64_t{limit} : std::int64_t{-1});
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        list.push_back(summaryOf(query));
    if (result != SQLITE_DONE)
    {
        failRead("cannot list the history", query.lastError());
        return {};
    }
    return list;
}

// An id that does not exist gives nullopt without noting a failure; only a failed step sets
// failedRead.
std::optional<EntrySummary> HistoryDatabase::entry(std::int64_t id)
{
    failedRead = false;
    SqliteStatement query(
        connection.sqlite(),
        (juce::String("SELECT ") + summaryColumns + " FROM entries e WHERE e.id = ?").toRawUTF8());
    query.bind(1, id);
    const auto result = query.step();
    if (result != SQLITE_ROW)
    {
        if (result != SQLITE_DONE)
            failRead("cannot read history entry " + juce::String(id), query.lastError());
        return std::nullopt;
    }
    return summaryOf(query);
}

bool HistoryDatabase::failRead(const juce::String& what, const juce::String& error)
{
    failedRead = true;
    return connection.fail(what, error);
}

// Overwrites state with this entry's records and marks those slots known, leaving all other slots
// as they were. Applying entries oldest first therefore leaves the newest values. It does not
// clear failedRead.
bool HistoryDatabase::apply(std::int64_t entryId, HistoryState& state)
{
    using data::LibraryData;
    const auto failed = [&](const SqliteStatement& statement)
    { return failRead("cannot read history entry " + juce::String(entryId), statement.lastError()); };

    SqliteStatement programs(connection.sqlite(),
                             "SELECT s.slot, p.bytes, s.programmer, s.comment FROM entry_programs s "
                             "JOIN programs p ON p.id = s.program WHERE s.entry = ?");
    programs.bind(1, entryId);
    int result;
    while ((result = programs.step()) == SQLITE_ROW)
    {
        const auto slot = static_cast<int>(programs.integer(0));
        // Slots outside the library are skipped, so the known arrays are never indexed out of
        // range.
        if (!juce::isPositiveAndBelow(slot, LibraryData::numPrograms))
            continue;
        const auto bytes = programs.blob(1);
        auto& program = state.library.getProgram(slot);
        program.setBytes(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize());
        data::ProgramInformation information;
        information.setProgrammer(programs.text(2));
        information.setComment(programs.text(3));
        program.setInformation(information);
        state.programKnown[static_cast<size_t>(slot)] = true;
    }
    if (result != SQLITE_DONE)
        return failed(programs);

    SqliteStatement tunings(connection.sqlite(), "SELECT s.kind, s.slot, t.bytes FROM entry_tunings s "
                                                 "JOIN tunings t ON t.id = s.tuning WHERE s.entry = ?");
    tunings.bind(1, entryId);
    while ((result = tunings.step()) == SQLITE_ROW)
    {
        const auto slot = static_cast<int>(tunings.integer(1));
        // Scales and octaves share the numTunings bound.
        if (!juce::isPositiveAndBelow(slot, LibraryData::numTunings))
            continue;
        const auto bytes = tunings.blob(2);
        const auto* data = static_cast<const std::uint8_t*>(bytes.getData());
        // Any kind other than scaleKind is taken as an octave.
        if (tunings.integer(0) == scaleKind)
        {
            state.library.getScaleTuning(slot).setBytes(data, bytes.getSize());
            state.scaleKnown[static_cast<size_t>(slot)] = true;
        }
        else
        {
            state.library.getOctaveTuning(slot).setBytes(data, bytes.getSize());
            state.octaveKnown[static_cast<size_t>(slot)] = true;
        }
    }
    if (result != SQLITE_DONE)
        return failed(tunings);

    SqliteStatement favorites(connection.sqlite(),
                              "SELECT favorites FROM entries WHERE id = ? AND favorites IS NOT NULL");
    favorites.bind(1, entryId);
    result = favorites.step();
    if (result == SQLITE_ROW)
    {
        const auto numbers = juce::StringArray::fromTokens(favorites.text(0), " ", "");
        // Numbers past numSlots are ignored; if there are fewer, the remaining favorites keep
        // their values.
        for (int slot = 0; slot < juce::jmin(numbers.size(), data::FavoriteData::numSlots); ++slot)
            state.library.getFavoriteData().setFavorite(0, slot, numbers[slot].getIntValue());
        state.favoritesKnown = true;
    }
    else if (result != SQLITE_DONE)
        return failed(favorites);
    return true;
}

// Only what this one entry recorded, unlike stateAt, which also applies earlier entries.
std::unique_ptr<HistoryState> HistoryDatabase::entryRecords(std::int64_t id)
{
    const auto summary = entry(id);
    if (!summary)
        return nullptr;
    auto state = std::make_unique<HistoryState>();
    state->entry = id;
    state->source = summary->source;
    if (!apply(id, *state))
        return nullptr;
    return state;
}

// Applies, oldest first, every entry of the same source and unit from the last library-scope entry
// up to id. For example, with entries 5 (library), 7 and 9, id 9 applies 5, 7, 9. With no library
// entry, COALESCE gives 0 and every earlier entry of that unit is applied.
std::unique_ptr<HistoryState> HistoryDatabase::stateAt(std::int64_t id)
{
    const auto summary = entry(id);
    if (!summary)
        return nullptr;
    auto state = std::make_unique<HistoryState>();
    state->entry = id;
    state->source = summary->source;
    SqliteStatement later(connection.sqlite(), R"sql(
        SELECT id FROM entries WHERE source = ?1 AND device LIKE ?4 ESCAPE '\' AND id <= ?2 AND id >= COALESCE(
            (SELECT MAX(id) FROM entries
             WHERE source = ?1 AND device LIKE ?4 ESCAPE '\' AND id <= ?2 AND scope = ?3), 0)
        ORDER BY id)sql");
    later.bind(1, summary->source)
        .bind(2, id)
        .bind(3, juce::String(scope::library))
        .bind(4, unitPattern(summary->device));
    // The ids are read to the end before any apply runs its own statements.
    std::vector<std::int64_t> ids;
    int result;
    while ((result = later.step()) == SQLITE_ROW)
        ids.push_back(later.integer(0));
    if (result != SQLITE_DONE)
    {
        failRead("cannot read the state as of history entry " + juce::String(id), later.lastError());
        return nullptr;
    }
    for (const auto entryId : ids)
        if (!apply(entryId, *state))
            return nullptr;
    return state;
}

// MAX always returns one row. It is NULL when the source and unit have no entry, which gives
// nullptr with no failure noted.
std::unique_ptr<HistoryState> HistoryDatabase::knownState(const juce::String& source,
                                                          const juce::String& device)
{
    failedRead = false;
    SqliteStatement newest(connection.sqlite(),
                           "SELECT MAX(id) FROM entries WHERE source = ?1 AND device LIKE ?2 ESCAPE '\\'");
    newest.bind(1, source).bind(2, unitPattern(device));
    const auto result = newest.step();
    if (result != SQLITE_ROW)
    {
        failRead("cannot read the history of " + source, newest.lastError());
        return nullptr;
    }
    if (newest.isNull(0))
        return nullptr;
    return stateAt(newest.integer(0));
}

// Each program whose name contains text appears once: at the newest entry holding it, in its
// lowest slot there. Results are ordered by entry descending, then slot. after resumes past a
// previous hit; for example, after entry 12 slot 4 the results continue with entry 12's slots
// above 4, then entries below 12.
std::vector<Sighting> HistoryDatabase::find(const juce::String& text, int limit, const Sighting* after)
{
    failedRead = false;
    // Checked before building the pattern; the query is never run for longer text.
    if (text.length() > maxSearchLength)
    {
        failRead("cannot search the history",
                 "the text is too long (at most " + juce::String(maxSearchLength) + " characters)");
        return {};
    }
    std::vector<Sighting> hits;
    SqliteStatement query(connection.sqlite(), R"sql(
        SELECT id, name, last, slot, time, source, kind FROM (
            SELECT m.id, m.name, m.last, e.time, e.source, e.kind,
                (SELECT MIN(slot) FROM entry_programs WHERE entry = m.last AND program = m.id) AS slot
            FROM (SELECT p.id, p.name, (SELECT MAX(entry) FROM entry_programs WHERE program = p.id) AS last
                  FROM programs p WHERE p.name LIKE ?1 ESCAPE '\') m
            JOIN entries e ON e.id = m.last)
        WHERE ?3 = 0 OR last < ?3 OR (last = ?3 AND slot > ?4)
        ORDER BY last DESC, slot LIMIT ?2)sql");
    query.bind(1, likePattern(text))
        .bind(2, limit > 0 ? std::int64_t{limit} : std::int64_t{-1})
        .bind(3, after != nullptr ? after->entry : std::int64_t{0})
        .bind(4, std::int64_t{after != nullptr ? after->slot : 0});
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        hits.push_back({query.integer(0), query.integer(2), static_cast<int>(query.integer(3)), query.text(1),
                        query.text(4), query.text(5), query.text(6)});
    if (result != SQLITE_DONE)
    {
        failRead("cannot search the history", query.lastError());
        return {};
    }
    return hits;
}

// Keeps the newest keep entries of each source, plus the older ones that the state of the oldest
// kept entry needs. For example, with entries 1 to 10, keep 3 and a library entry at 6: 8 to 10
// are kept, 6 and 7 stay for state, and 1 to 5 go. With no library entry, every older entry goes.
std::optional<PruneResult> HistoryDatabase::prune(int keep)
{
    if (!followMovedFile() || !isWritable())
    {
        if (getProblem().isEmpty())
            connection.setProblem("the history is not open for writing");
        return std::nullopt;
    }
    auto& database = connection.sqlite();
    const auto failed = [this](const juce::String& reason) -> std::optional<PruneResult>
    {
        connection.fail("cannot prune the history", reason);
        return std::nullopt;
    };
    PruneResult pruned;
    {
        SqliteTransaction transaction(database);
        if (!transaction.isActive())
        {
            connection.fail("cannot lock the history");
            return std::nullopt;
        }
        if (connection.isNewerThanKnown())
            return std::nullopt;
        // Past the newest `keep` of its source, an entry goes unless a kept one builds on it: the
        // state as of the oldest kept entry starts at the last whole entry up to it and applies
        // every entry after that one, so those stay too. The temporary table goes with a rollback.
        SqliteStatement doomed(database, R"sql(
            CREATE TEMP TABLE doomed AS
            WITH ranked AS (SELECT id, source,
                                   ROW_NUMBER() OVER (PARTITION BY source ORDER BY id DESC) AS age FROM entries),
                 base AS (SELECT o.source, (SELECT MAX(w.id) FROM entries w WHERE w.source = o.source
                                               AND w.id <= o.oldest AND w.scope = ?2) AS id
                          FROM (SELECT source, MIN(id) AS oldest FROM ranked WHERE age <= ?1 GROUP BY source) o)
            SELECT r.id, r.id < COALESCE(b.id, r.id + 1) AS goes FROM ranked r JOIN base b ON b.source = r.source
            WHERE r.age > ?1)sql");
        doomed.bind(1, keep).bind(2, juce::String(scope::library));
        if (doomed.run() != SQLITE_DONE)
            return failed(doomed.lastError());
        // Counted before those rows are dropped from doomed, so they are reported but not deleted.
        pruned.keptForState =
            static_cast<int>(database.queryInteger("SELECT count(*) FROM doomed WHERE NOT goes", 0));
        // Slot rows go before their entries. Programs and tunings go only once no slot row of any
        // remaining entry refers to them.
        if (database.execute("DELETE FROM doomed WHERE NOT goes;"
                             "DELETE FROM entry_programs WHERE entry IN (SELECT id FROM doomed);"
                             "DELETE FROM entry_tunings WHERE entry IN (SELECT id FROM doomed);"
                             "DELETE FROM entries WHERE id IN (SELECT id FROM doomed);"
                             "DELETE FROM programs WHERE NOT EXISTS "
                             "(SELECT 1 FROM entry_programs WHERE program = programs.id);"
                             "DELETE FROM tunings WHERE NOT EXISTS "
                             "(SELECT 1 FROM entry_tunings WHERE tuning = tunings.id);") != SQLITE_OK)
            return failed(database.lastError());
        // Counted after the rows kept for state were dropped, so only deleted entries are counted.
        pruned.removed = static_cast<int>(database.queryInteger("SELECT count(*) FROM doomed", 0));
        if (database.execute("DROP TABLE doomed") != SQLITE_OK || transaction.commit() != SQLITE_OK)
            return failed(database.lastError());
    }
    // The result is ignored: the prune is already committed and is reported either way.
    database.execute("VACUUM");
    return pruned;
}

} // namespace file
