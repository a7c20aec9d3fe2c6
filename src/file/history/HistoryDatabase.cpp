#include "file/history/HistoryDatabase.h"

#include "base/Sha256.h"
#include "file/history/SqliteStatement.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{

namespace
{

// Entries point at records by id; a record is stored once per exact byte content.
// `sound` is the hash with the name blanked, shared by the renamed versions of one sound.
constexpr const char* schemaVersion1 = R"sql(
CREATE TABLE programs(id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, sound BLOB NOT NULL,
                      name TEXT NOT NULL, bytes BLOB NOT NULL);
CREATE INDEX programs_sound ON programs(sound);
CREATE INDEX programs_name ON programs(name);
CREATE TABLE tunings(id INTEGER PRIMARY KEY, hash BLOB NOT NULL UNIQUE, bytes BLOB NOT NULL);
CREATE TABLE entries(id INTEGER PRIMARY KEY, time TEXT NOT NULL, kind TEXT NOT NULL, scope TEXT NOT NULL,
                     source TEXT NOT NULL, port_in TEXT NOT NULL, port_out TEXT NOT NULL,
                     device TEXT NOT NULL, favorites TEXT);
CREATE INDEX entries_source ON entries(source, id);
CREATE TABLE entry_programs(entry INTEGER NOT NULL, slot INTEGER NOT NULL, program INTEGER NOT NULL,
                            programmer TEXT NOT NULL, comment TEXT NOT NULL,
                            PRIMARY KEY(entry, slot)) WITHOUT ROWID;
CREATE INDEX entry_programs_program ON entry_programs(program, entry);
CREATE TABLE entry_tunings(entry INTEGER NOT NULL, kind INTEGER NOT NULL, slot INTEGER NOT NULL,
                           tuning INTEGER NOT NULL, PRIMARY KEY(entry, kind, slot)) WITHOUT ROWID;
CREATE INDEX entry_tunings_tuning ON entry_tunings(tuning);
)sql";

constexpr Migration allMigrations[] = {{1, schemaVersion1}};

constexpr int scaleKind = 0;
constexpr int octaveKind = 1;

juce::File sibling(const juce::File& file, const juce::String& suffix)
{
    return file.getParentDirectory().getChildFile(file.getFileName() + suffix);
}

// Creates the folder and the file for the owner alone; widens nothing the user narrowed.
void prepareFile(const juce::File& file)
{
    const auto folder = file.getParentDirectory();
    if (!folder.isDirectory() && folder.createDirectory().wasOk())
        ::chmod(folder.getFullPathName().toRawUTF8(), S_IRWXU);
    const auto path = file.getFullPathName();
    struct stat status
    {
    };
    if (::stat(path.toRawUTF8(), &status) != 0)
    {
        const auto descriptor = ::open(path.toRawUTF8(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0)
            ::close(descriptor);
    }
    else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(path.toRawUTF8(), status.st_mode & S_IRWXU);
}

juce::String compactTime()
{
    return HistoryEntry::currentTime().removeCharacters("-:").upToFirstOccurrenceOf(".", false, false) + "Z";
}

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
    return "%" + text.replace("\\", "\\\\").replace("%", "\\%").replace("_", "\\_") + "%";
}

} // namespace

juce::File HistoryDatabase::defaultFile()
{
    auto base = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    const auto folder =
        juce::File::isAbsolutePath(base)
            ? juce::File(base)
            : juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
    return folder.getChildFile("selvarine-librarian").getChildFile("history.sqlite3");
}

std::span<const Migration> HistoryDatabase::migrations()
{
    return allMigrations;
}

bool HistoryDatabase::open(const juce::File& fileToOpen)
{
    return open(fileToOpen, migrations());
}

bool HistoryDatabase::open(const juce::File& fileToOpen, std::span<const Migration> steps)
{
    file = fileToOpen;
    problem.clear();
    movedAside = juce::File();
    prepareFile(file);
    return openFile(file, steps, true);
}

bool HistoryDatabase::fail(const juce::String& what)
{
    failedCode = database.isOpen() ? sqlite3_errcode(database.get()) : SQLITE_CANTOPEN;
    problem = what + (database.isOpen() ? ": " + database.lastError() : juce::String());
    return false;
}

bool HistoryDatabase::openFile(const juce::File& target, std::span<const Migration> steps, bool mayMoveAside)
{
    writable = false;
    auto result = database.open(target);
    if (result == SQLITE_OK)
        result = database.execute("SELECT count(*) FROM sqlite_master");
    if (SqliteDatabase::isDamage(result) && mayMoveAside)
        return moveAside() && openFile(target, steps, false);
    if (result != SQLITE_OK)
    {
        fail("cannot open " + target.getFullPathName());
        database.close();
        return false;
    }
    writable = sqlite3_db_readonly(database.get(), "main") == 0;
    if (!writable)
        problem = target.getFullPathName() + " is read-only";
    const auto latest = steps.empty() ? 0 : steps.back().version;
    const auto version = getSchemaVersion();
    if (version > latest)
    {
        writable = false;
        problem =
            target.getFullPathName() + " was written by a newer version of the program; it is only read";
        return true;
    }
    if (writable)
    {
        database.execute("PRAGMA journal_mode=WAL");
        database.execute("PRAGMA synchronous=NORMAL");
    }
    if (version == latest)
        return true;
    if (!writable)
    {
        fail(target.getFullPathName() + " is read-only and needs a newer schema");
        database.close();
        return false;
    }
    return migrate(steps);
}

int HistoryDatabase::getSchemaVersion()
{
    return static_cast<int>(database.queryInteger("PRAGMA user_version", 0));
}

bool HistoryDatabase::migrate(std::span<const Migration> steps)
{
    const auto runSteps = [&steps](SqliteDatabase& target, int from)
    {
        for (const auto& step : steps)
            if (step.version > from)
            {
                const auto setVersion = "PRAGMA user_version=" + juce::String(step.version);
                if (target.execute(step.sql) != SQLITE_OK ||
                    target.execute(setVersion.toRawUTF8()) != SQLITE_OK)
                    return false;
            }
        return true;
    };

    if (database.execute("BEGIN IMMEDIATE") != SQLITE_OK)
        return fail("cannot lock the history");
    // Another process may have created the schema while this one waited for the lock.
    const auto version = getSchemaVersion();
    const auto tables = database.queryInteger("SELECT count(*) FROM sqlite_master", 0);
    if (version == 0 && tables == 0)
    {
        if (runSteps(database, 0) && database.execute("COMMIT") == SQLITE_OK)
            return true;
        fail("cannot create the history's tables");
        database.execute("ROLLBACK");
        return false;
    }
    database.execute("ROLLBACK");
    if (version == steps.back().version)
        return true;
    if (version == 0)
        return moveAside() && openFile(file, steps, false);

    // The steps run on a copy; the file is replaced only once they all succeeded.
    const auto copy = sibling(file, ".migrating");
    copy.deleteFile();
    database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    if (database.backupTo(copy) != SQLITE_OK)
    {
        copy.deleteFile();
        return fail("cannot copy the history for its new schema");
    }
    {
        SqliteDatabase migrating;
        const auto ok = migrating.open(copy) == SQLITE_OK &&
                        migrating.execute("PRAGMA journal_mode=DELETE") == SQLITE_OK &&
                        migrating.execute("BEGIN") == SQLITE_OK && runSteps(migrating, version) &&
                        migrating.execute("COMMIT") == SQLITE_OK;
        if (!ok)
        {
            problem = "the history could not be brought to the new schema (" + migrating.lastError() + "); " +
                      file.getFullPathName() + " is unchanged";
            migrating.close();
            copy.deleteFile();
            database.close();
            return false;
        }
    }
    database.close();
    if (!copy.moveFileTo(file))
    {
        copy.deleteFile();
        problem = "cannot replace " + file.getFullPathName() + " with its migrated copy; it is unchanged";
        return false;
    }
    sibling(file, "-wal").deleteFile();
    sibling(file, "-shm").deleteFile();
    return openFile(file, steps, false);
}

bool HistoryDatabase::moveAside()
{
    database.close();
    const auto aside = sibling(file, ".damaged-" + compactTime());
    if (!file.moveFileTo(aside))
    {
        problem = "the history " + file.getFullPathName() + " is damaged and cannot be moved aside";
        return false;
    }
    sibling(file, "-wal").moveFileTo(sibling(aside, "-wal"));
    sibling(file, "-shm").deleteFile();
    movedAside = aside;
    prepareFile(file);
    return true;
}

std::int64_t HistoryDatabase::add(const HistoryEntry& entry)
{
    if (!writable)
    {
        if (problem.isEmpty())
            problem = "the history is not open for writing";
        return 0;
    }
    auto id = insertEntry(entry);
    if (id == 0 && SqliteDatabase::isDamage(failedCode) && moveAside() && openFile(file, migrations(), false))
        id = insertEntry(entry);
    return id;
}

std::int64_t HistoryDatabase::insertEntry(const HistoryEntry& entry)
{
    if (database.execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        fail("cannot lock the history");
        return 0;
    }
    const auto rollback = [this](const char* what)
    {
        fail(what);
        database.execute("ROLLBACK");
        return std::int64_t{0};
    };

    SqliteStatement insert(database,
                           "INSERT INTO entries(time, kind, scope, source, port_in, port_out, device, "
                           "favorites) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, entry.time.isEmpty() ? HistoryEntry::currentTime() : entry.time)
        .bind(2, entryKindName(entry.kind))
        .bind(3, entry.scope)
        .bind(4, entry.source)
        .bind(5, entry.portIn)
        .bind(6, entry.portOut)
        .bind(7, entry.device);
    if (entry.favorites)
        insert.bind(8, favoritesText(*entry.favorites));
    if (insert.run() != SQLITE_DONE)
        return rollback("cannot record the entry");
    const auto entryId = database.lastInsertId();

    SqliteStatement findProgram(database, "SELECT id FROM programs WHERE hash = ?");
    SqliteStatement addProgram(database, "INSERT INTO programs(hash, sound, name, bytes) VALUES(?, ?, ?, ?)");
    SqliteStatement addSlot(database, "INSERT INTO entry_programs VALUES(?, ?, ?, ?, ?)");
    for (const auto& [slot, program] : entry.programs)
    {
        const auto* bytes = program.getBytes();
        const auto hash = base::Sha256::of(bytes, program.size);
        findProgram.bind(1, hash.data(), static_cast<int>(hash.size()));
        auto programId = findProgram.step() == SQLITE_ROW ? findProgram.integer(0) : 0;
        findProgram.reset();
        if (programId == 0)
        {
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
                return rollback("cannot record a program");
            programId = database.lastInsertId();
        }
        addSlot.bind(1, entryId)
            .bind(2, slot)
            .bind(3, programId)
            .bind(4, program.getInformation().getProgrammer())
            .bind(5, program.getInformation().getComment());
        if (addSlot.run() != SQLITE_DONE)
            return rollback("cannot record a program slot");
    }

    SqliteStatement findTuning(database, "SELECT id FROM tunings WHERE hash = ?");
    SqliteStatement addTuning(database, "INSERT INTO tunings(hash, bytes) VALUES(?, ?)");
    SqliteStatement addTuningSlot(database, "INSERT INTO entry_tunings VALUES(?, ?, ?, ?)");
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
        return addTuningSlot.bind(1, entryId).bind(2, kind).bind(3, slot).bind(4, tuningId).run() ==
               SQLITE_DONE;
    };
    for (const auto& [slot, scale] : entry.scales)
        if (!storeTuning(scaleKind, slot, scale.getBytes(), scale.size))
            return rollback("cannot record a scale");
    for (const auto& [slot, octave] : entry.octaves)
        if (!storeTuning(octaveKind, slot, octave.getBytes(), octave.size))
            return rollback("cannot record an octave");

    if (database.execute("COMMIT") != SQLITE_OK)
        return rollback("cannot finish recording the entry");
    return entryId;
}

std::vector<EntrySummary> HistoryDatabase::entries(int limit)
{
    std::vector<EntrySummary> list;
    SqliteStatement query(database, R"sql(
        WITH listed AS (
            SELECT e.*, (SELECT MAX(p.id) FROM entries p WHERE p.source = e.source AND p.id < e.id) AS previous
            FROM entries e ORDER BY e.id DESC LIMIT ?)
        SELECT id, time, kind, scope, source, port_in, port_out, device,
            (SELECT count(*) FROM entry_programs WHERE entry = listed.id),
            (SELECT count(*) FROM entry_programs c WHERE c.entry = listed.id AND NOT EXISTS (
                SELECT 1 FROM entry_programs o WHERE o.entry = listed.previous AND o.slot = c.slot
                                                  AND o.program = c.program))
        FROM listed ORDER BY id DESC)sql");
    query.bind(1, limit > 0 ? std::int64_t{limit} : std::int64_t{-1});
    while (query.step() == SQLITE_ROW)
        list.push_back({query.integer(0), query.text(1), query.text(2), query.text(3), query.text(4),
                        query.text(5), query.text(6), query.text(7), static_cast<int>(query.integer(8)),
                        static_cast<int>(query.integer(9))});
    return list;
}

std::optional<EntrySummary> HistoryDatabase::entry(std::int64_t id)
{
    SqliteStatement query(database, "SELECT time, kind, scope, source, port_in, port_out, device, "
                                    "(SELECT count(*) FROM entry_programs WHERE entry = entries.id) "
                                    "FROM entries WHERE id = ?");
    query.bind(1, id);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return EntrySummary{id,
                        query.text(0),
                        query.text(1),
                        query.text(2),
                        query.text(3),
                        query.text(4),
                        query.text(5),
                        query.text(6),
                        static_cast<int>(query.integer(7)),
                        0};
}

void HistoryDatabase::apply(std::int64_t entryId, HistoryState& state)
{
    using data::LibraryData;
    SqliteStatement programs(database,
                             "SELECT s.slot, p.bytes, s.programmer, s.comment FROM entry_programs s "
                             "JOIN programs p ON p.id = s.program WHERE s.entry = ?");
    programs.bind(1, entryId);
    while (programs.step() == SQLITE_ROW)
    {
        const auto slot = static_cast<int>(programs.integer(0));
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

    SqliteStatement tunings(database, "SELECT s.kind, s.slot, t.bytes FROM entry_tunings s "
                                      "JOIN tunings t ON t.id = s.tuning WHERE s.entry = ?");
    tunings.bind(1, entryId);
    while (tunings.step() == SQLITE_ROW)
    {
        const auto slot = static_cast<int>(tunings.integer(1));
        if (!juce::isPositiveAndBelow(slot, LibraryData::numTunings))
            continue;
        const auto bytes = tunings.blob(2);
        const auto* data = static_cast<const std::uint8_t*>(bytes.getData());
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

    SqliteStatement favorites(database,
                              "SELECT favorites FROM entries WHERE id = ? AND favorites IS NOT NULL");
    favorites.bind(1, entryId);
    if (favorites.step() == SQLITE_ROW)
    {
        const auto numbers = juce::StringArray::fromTokens(favorites.text(0), " ", "");
        for (int slot = 0; slot < juce::jmin(numbers.size(), data::FavoriteData::numSlots); ++slot)
            state.library.getFavoriteData().setFavorite(0, slot, numbers[slot].getIntValue());
        state.favoritesKnown = true;
    }
}

std::unique_ptr<HistoryState> HistoryDatabase::entryRecords(std::int64_t id)
{
    const auto summary = entry(id);
    if (!summary)
        return nullptr;
    auto state = std::make_unique<HistoryState>();
    state->entry = id;
    state->source = summary->source;
    apply(id, *state);
    return state;
}

std::unique_ptr<HistoryState> HistoryDatabase::stateAt(std::int64_t id)
{
    const auto summary = entry(id);
    if (!summary)
        return nullptr;
    auto state = std::make_unique<HistoryState>();
    state->entry = id;
    state->source = summary->source;
    SqliteStatement base(database, "SELECT MAX(id) FROM entries WHERE source = ? AND id <= ? AND scope = ?");
    base.bind(1, summary->source).bind(2, id).bind(3, juce::String(scope::library));
    const auto first = base.step() == SQLITE_ROW && !base.isNull(0) ? base.integer(0) : 0;
    SqliteStatement later(database,
                          "SELECT id FROM entries WHERE source = ? AND id >= ? AND id <= ? ORDER BY id");
    later.bind(1, summary->source).bind(2, first).bind(3, id);
    std::vector<std::int64_t> ids;
    while (later.step() == SQLITE_ROW)
        ids.push_back(later.integer(0));
    for (const auto entryId : ids)
        apply(entryId, *state);
    return state;
}

std::unique_ptr<HistoryState> HistoryDatabase::knownState(const juce::String& source)
{
    SqliteStatement newest(database, "SELECT MAX(id) FROM entries WHERE source = ?");
    newest.bind(1, source);
    if (newest.step() != SQLITE_ROW || newest.isNull(0))
        return nullptr;
    return stateAt(newest.integer(0));
}

std::vector<Sighting> HistoryDatabase::find(const juce::String& text, int limit)
{
    std::vector<Sighting> hits;
    SqliteStatement query(database, R"sql(
        SELECT m.id, m.name, m.last,
            (SELECT MIN(slot) FROM entry_programs WHERE entry = m.last AND program = m.id), e.time, e.source
        FROM (SELECT p.id, p.name, (SELECT MAX(entry) FROM entry_programs WHERE program = p.id) AS last
              FROM programs p WHERE p.name LIKE ? ESCAPE '\') m
        JOIN entries e ON e.id = m.last
        ORDER BY m.last DESC, 4 LIMIT ?)sql");
    query.bind(1, likePattern(text)).bind(2, limit > 0 ? std::int64_t{limit} : std::int64_t{-1});
    while (query.step() == SQLITE_ROW)
        hits.push_back({query.integer(0), query.integer(2), static_cast<int>(query.integer(3)), query.text(1),
                        query.text(4), query.text(5)});
    return hits;
}

int HistoryDatabase::prune(int keep)
{
    if (!writable || database.execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        fail(writable ? "cannot lock the history" : "the history is not open for writing");
        return -1;
    }
    SqliteStatement doomed(database,
                           "CREATE TEMP TABLE doomed AS SELECT id FROM (SELECT id, ROW_NUMBER() OVER "
                           "(PARTITION BY source ORDER BY id DESC) AS age FROM entries) WHERE age > ?");
    doomed.bind(1, keep);
    const auto ok = doomed.run() == SQLITE_DONE &&
                    database.execute("DELETE FROM entry_programs WHERE entry IN (SELECT id FROM doomed);"
                                     "DELETE FROM entry_tunings WHERE entry IN (SELECT id FROM doomed);"
                                     "DELETE FROM entries WHERE id IN (SELECT id FROM doomed);"
                                     "DELETE FROM programs WHERE NOT EXISTS "
                                     "(SELECT 1 FROM entry_programs WHERE program = programs.id);"
                                     "DELETE FROM tunings WHERE NOT EXISTS "
                                     "(SELECT 1 FROM entry_tunings WHERE tuning = tunings.id);") == SQLITE_OK;
    const auto removed = static_cast<int>(database.queryInteger("SELECT count(*) FROM doomed", 0));
    if (!ok || database.execute("DROP TABLE doomed; COMMIT") != SQLITE_OK)
    {
        fail("cannot prune the history");
        database.execute("ROLLBACK");
        database.execute("DROP TABLE IF EXISTS doomed");
        return -1;
    }
    database.execute("VACUUM");
    return removed;
}

bool HistoryDatabase::backupTo(const juce::File& destination)
{
    const auto partial = sibling(destination, ".partial");
    partial.deleteFile();
    prepareFile(partial);
    if (database.backupTo(partial) != SQLITE_OK)
    {
        partial.deleteFile();
        return fail("cannot copy the history to " + destination.getFullPathName());
    }
    if (!partial.moveFileTo(destination))
    {
        partial.deleteFile();
        problem = "cannot write " + destination.getFullPathName();
        return false;
    }
    return true;
}

} // namespace file
