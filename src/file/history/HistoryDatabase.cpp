#include "file/history/HistoryDatabase.h"

#include "base/FileReplacer.h"
#include "base/Sha256.h"
#include "file/history/SqliteStatement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The files SQLite keeps beside a database under its name.
constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};

juce::File sibling(const juce::File& file, const juce::String& suffix)
{
    return file.getParentDirectory().getChildFile(file.getFileName() + suffix);
}

const char* pathOf(const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}

// The folder and the file are the user's own, created for the owner alone; a symbolic
// link, another user's file or anything but a plain file is refused untouched, and
// only the user's own file is narrowed to the owner (never widened).
bool prepareFile(const juce::File& file, juce::String& problem)
{
    const auto folder = file.getParentDirectory();
    if (!folder.exists())
    {
        if (!folder.createDirectory().wasOk())
        {
            problem = "cannot create the folder " + folder.getFullPathName();
            return false;
        }
        ::chmod(pathOf(folder), S_IRWXU);
    }
    struct stat status
    {
    };
    if (::stat(pathOf(folder), &status) != 0 || !S_ISDIR(status.st_mode))
    {
        problem = folder.getFullPathName() + " is not a folder";
        return false;
    }
    if (status.st_uid != ::geteuid())
    {
        problem = "the folder " + folder.getFullPathName() +
                  " belongs to another user; the history is not kept there";
        return false;
    }
    if (::lstat(pathOf(file), &status) != 0)
    {
        const auto descriptor =
            ::open(pathOf(file), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0)
        {
            ::close(descriptor);
            return true;
        }
        // Made by another process meanwhile: checked as any existing file.
        if (errno != EEXIST || ::lstat(pathOf(file), &status) != 0)
        {
            problem = "cannot create " + file.getFullPathName() + ": " + juce::String(std::strerror(errno));
            return false;
        }
    }
    if (S_ISLNK(status.st_mode))
    {
        problem = file.getFullPathName() + " is a symbolic link; the history is never opened through one";
        return false;
    }
    if (!S_ISREG(status.st_mode))
    {
        problem = file.getFullPathName() + " is not a file";
        return false;
    }
    if (status.st_uid != ::geteuid())
    {
        problem = file.getFullPathName() + " belongs to another user; it is neither read nor changed";
        return false;
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    {
        const auto descriptor = ::open(pathOf(file), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened
        {
        };
        if (descriptor >= 0 && ::fstat(descriptor, &opened) == 0 && opened.st_ino == status.st_ino &&
            opened.st_dev == status.st_dev)
            ::fchmod(descriptor, opened.st_mode & S_IRWXU);
        if (descriptor >= 0)
            ::close(descriptor);
    }
    return true;
}

// Renames without replacing anything at the new name; false when a file is there.
bool renameWithoutReplacing(const juce::File& from, const juce::File& to)
{
    if (::renameat2(AT_FDCWD, pathOf(from), AT_FDCWD, pathOf(to), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails just as surely on an existing name.
    return ::link(pathOf(from), pathOf(to)) == 0 && ::unlink(pathOf(from)) == 0;
}

// The same name in the same folder, however either path reaches it.
bool sameEntry(const juce::File& a, const juce::File& b)
{
    if (a.getFileName() != b.getFileName())
        return false;
    struct stat first
    {
    }, second{};
    return ::stat(pathOf(a.getParentDirectory()), &first) == 0 &&
           ::stat(pathOf(b.getParentDirectory()), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool sameFile(const juce::File& a, const juce::File& b)
{
    struct stat first
    {
    }, second{};
    return ::stat(pathOf(a), &first) == 0 && ::stat(pathOf(b), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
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

// A LIKE pattern for the device identities of one synthesizer unit: an inquiry reply's
// "member M version V channel N" with any version, since new firmware keeps the memory;
// any other identity only as it stands.
juce::String unitPattern(const juce::String& device)
{
    const auto words = juce::StringArray::fromTokens(device, " ", "");
    if (words.size() == 6 && words[0] == "member" && words[2] == "version" && words[4] == "channel" &&
        words[1].containsOnly("0123456789") && words[5].containsOnly("0123456789"))
        return "member " + words[1] + " version % channel " + words[5];
    return likePattern(device).substring(1).dropLastCharacters(1);
}

} // namespace

int HistoryState::countUnknown() const
{
    const auto unknown = [](const auto& known)
    { return static_cast<int>(std::count(known.begin(), known.end(), false)); };
    return unknown(programKnown) + unknown(scaleKnown) + unknown(octaveKnown) + (favoritesKnown ? 0 : 1);
}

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

bool HistoryDatabase::open(const juce::File& fileToOpen, std::span<const Migration> schemaSteps)
{
    close();
    file = fileToOpen;
    steps.assign(schemaSteps.begin(), schemaSteps.end());
    problem.clear();
    movedAside = juce::File();
    return openFile(file, true);
}

void HistoryDatabase::close()
{
    if (database.isOpen() && !isAtPath())
        database.closeLeavingLog();
    database.close();
    writable = false;
}

bool HistoryDatabase::fail(const juce::String& what)
{
    failedCode = database.isOpen() ? sqlite3_errcode(database.get()) : SQLITE_CANTOPEN;
    problem = what + (database.isOpen() ? ": " + database.lastError() : juce::String());
    return false;
}

bool HistoryDatabase::failRead(const juce::String& what, const juce::String& error)
{
    failedRead = true;
    failedCode = database.isOpen() ? sqlite3_errcode(database.get()) : SQLITE_MISUSE;
    problem = what + ": " + error;
    return false;
}

bool HistoryDatabase::openFile(const juce::File& target, bool mayMoveAside)
{
    writable = false;
    if (!prepareFile(target, problem))
    {
        database.close();
        return false;
    }
    auto result = database.open(target);
    if (result == SQLITE_OK)
    {
        struct stat status
        {
        };
        if (::lstat(pathOf(target), &status) == 0)
        {
            fileDevice = status.st_dev;
            fileInode = status.st_ino;
        }
        result = database.execute("SELECT count(*) FROM sqlite_master");
    }
    if (SqliteDatabase::isDamage(result) && mayMoveAside)
        return moveAside() && openFile(target, false);
    if (result != SQLITE_OK)
    {
        fail("cannot open " + target.getFullPathName());
        database.close();
        return false;
    }
    writable = sqlite3_db_readonly(database.get(), "main") == 0;
    if (!writable)
        problem = target.getFullPathName() + " is read-only";
    const auto version = getSchemaVersion();
    if (version > latestVersion())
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
    if (version == latestVersion())
        return true;
    if (!writable)
    {
        fail(target.getFullPathName() + " is read-only and needs a newer schema");
        database.close();
        return false;
    }
    return migrate();
}

int HistoryDatabase::getSchemaVersion()
{
    return static_cast<int>(database.queryInteger("PRAGMA user_version", 0));
}

bool HistoryDatabase::isAtPath() const
{
    struct stat status
    {
    };
    return ::lstat(pathOf(file), &status) == 0 && status.st_dev == fileDevice && status.st_ino == fileInode;
}

bool HistoryDatabase::reopen()
{
    // The log and its index under the file's name now belong to the file at the path.
    database.closeLeavingLog();
    return openFile(file, true);
}

bool HistoryDatabase::followMovedFile()
{
    return !database.isOpen() || isAtPath() || reopen();
}

bool HistoryDatabase::isNewerThanKnown()
{
    if (getSchemaVersion() <= latestVersion())
        return false;
    writable = false;
    problem =
        file.getFullPathName() + " was brought to a newer version of the program meanwhile; it is only read";
    return true;
}

bool HistoryDatabase::migrate()
{
    // The steps run in place, in one transaction with the version they reach: another
    // process holding the file sees the old schema or the new one, never a part of it,
    // and never loses the file under it. A failed step leaves the file as it was.
    if (database.execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        fail("cannot lock the history");
        database.close();
        return false;
    }
    // Another process may have changed the schema while this one waited for the lock.
    const auto version = getSchemaVersion();
    const auto tables = database.queryInteger("SELECT count(*) FROM sqlite_master", 0);
    if (version >= latestVersion())
    {
        database.execute("ROLLBACK");
        isNewerThanKnown();
        return true;
    }
    if (version == 0 && tables != 0)
    {
        // Tables but no version: not a history of ours.
        database.execute("ROLLBACK");
        return moveAside() && openFile(file, false);
    }
    for (const auto& step : steps)
    {
        if (step.version <= version)
            continue;
        const auto setVersion = "PRAGMA user_version=" + juce::String(step.version);
        if (database.execute(step.sql) != SQLITE_OK || database.execute(setVersion.toRawUTF8()) != SQLITE_OK)
        {
            problem = (version == 0 ? "cannot create the history's tables ("
                                    : "the history could not be brought to the new schema (") +
                      database.lastError() + "); " + file.getFullPathName() + " is unchanged";
            database.execute("ROLLBACK");
            database.close();
            writable = false;
            return false;
        }
    }
    if (database.execute("COMMIT") != SQLITE_OK)
    {
        fail("cannot finish the history's new schema");
        database.execute("ROLLBACK");
        database.close();
        writable = false;
        return false;
    }
    return true;
}

bool HistoryDatabase::moveAside()
{
    // A file another process moved away is not the one at the path: that one is opened.
    const auto stillHere = isAtPath();
    database.closeLeavingLog();
    if (!stillHere)
        return true;
    const auto base = sibling(file, ".damaged-" + compactTime());
    auto aside = base;
    // Never onto an earlier damaged copy, even of the same second.
    for (int counter = 2; !renameWithoutReplacing(file, aside); ++counter)
    {
        if (errno != EEXIST || counter > 1000)
        {
            problem = "the history " + file.getFullPathName() + " is damaged and cannot be moved aside";
            return false;
        }
        aside = sibling(base, "-" + juce::String(counter));
    }
    renameWithoutReplacing(sibling(file, "-wal"), sibling(aside, "-wal"));
    sibling(file, "-shm").deleteFile();
    base::FileReplacer::syncFolder(file.getParentDirectory());
    movedAside = aside;
    return true;
}

std::int64_t HistoryDatabase::add(const HistoryEntry& entry)
{
    if (!followMovedFile() || !writable)
    {
        if (problem.isEmpty())
            problem = "the history is not open for writing";
        return 0;
    }
    auto id = insertEntry(entry);
    // Damaged, or found damaged and moved aside by another process meanwhile: either way
    // the file at the path takes the entry.
    if (id == 0 && SqliteDatabase::isDamage(failedCode) && moveAside() && openFile(file, false) && writable)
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
    // A newer program may have brought the schema beyond this one's since it opened the file.
    if (isNewerThanKnown())
    {
        database.execute("ROLLBACK");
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
    failedRead = false;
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
    int result;
    while ((result = query.step()) == SQLITE_ROW)
        list.push_back({query.integer(0), query.text(1), query.text(2), query.text(3), query.text(4),
                        query.text(5), query.text(6), query.text(7), static_cast<int>(query.integer(8)),
                        static_cast<int>(query.integer(9))});
    if (result != SQLITE_DONE)
    {
        failRead("cannot list the history", query.lastError());
        return {};
    }
    return list;
}

std::optional<EntrySummary> HistoryDatabase::entry(std::int64_t id)
{
    failedRead = false;
    SqliteStatement query(database, "SELECT time, kind, scope, source, port_in, port_out, device, "
                                    "(SELECT count(*) FROM entry_programs WHERE entry = entries.id) "
                                    "FROM entries WHERE id = ?");
    query.bind(1, id);
    const auto result = query.step();
    if (result != SQLITE_ROW)
    {
        if (result != SQLITE_DONE)
            failRead("cannot read history entry " + juce::String(id), query.lastError());
        return std::nullopt;
    }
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

bool HistoryDatabase::apply(std::int64_t entryId, HistoryState& state)
{
    using data::LibraryData;
    const auto failed = [&](const SqliteStatement& statement)
    { return failRead("cannot read history entry " + juce::String(entryId), statement.lastError()); };

    SqliteStatement programs(database,
                             "SELECT s.slot, p.bytes, s.programmer, s.comment FROM entry_programs s "
                             "JOIN programs p ON p.id = s.program WHERE s.entry = ?");
    programs.bind(1, entryId);
    int result;
    while ((result = programs.step()) == SQLITE_ROW)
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
    if (result != SQLITE_DONE)
        return failed(programs);

    SqliteStatement tunings(database, "SELECT s.kind, s.slot, t.bytes FROM entry_tunings s "
                                      "JOIN tunings t ON t.id = s.tuning WHERE s.entry = ?");
    tunings.bind(1, entryId);
    while ((result = tunings.step()) == SQLITE_ROW)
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
    if (result != SQLITE_DONE)
        return failed(tunings);

    SqliteStatement favorites(database,
                              "SELECT favorites FROM entries WHERE id = ? AND favorites IS NOT NULL");
    favorites.bind(1, entryId);
    result = favorites.step();
    if (result == SQLITE_ROW)
    {
        const auto numbers = juce::StringArray::fromTokens(favorites.text(0), " ", "");
        for (int slot = 0; slot < juce::jmin(numbers.size(), data::FavoriteData::numSlots); ++slot)
            state.library.getFavoriteData().setFavorite(0, slot, numbers[slot].getIntValue());
        state.favoritesKnown = true;
    }
    else if (result != SQLITE_DONE)
        return failed(favorites);
    return true;
}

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

std::unique_ptr<HistoryState> HistoryDatabase::stateAt(std::int64_t id)
{
    const auto summary = entry(id);
    if (!summary)
        return nullptr;
    auto state = std::make_unique<HistoryState>();
    state->entry = id;
    state->source = summary->source;
    SqliteStatement later(database, R"sql(
        SELECT id FROM entries WHERE source = ?1 AND device LIKE ?4 ESCAPE '\' AND id <= ?2 AND id >= COALESCE(
            (SELECT MAX(id) FROM entries
             WHERE source = ?1 AND device LIKE ?4 ESCAPE '\' AND id <= ?2 AND scope = ?3), 0)
        ORDER BY id)sql");
    later.bind(1, summary->source)
        .bind(2, id)
        .bind(3, juce::String(scope::library))
        .bind(4, unitPattern(summary->device));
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

std::unique_ptr<HistoryState> HistoryDatabase::knownState(const juce::String& source,
                                                          const juce::String& device)
{
    failedRead = false;
    SqliteStatement newest(database,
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

std::vector<Sighting> HistoryDatabase::find(const juce::String& text, int limit, const Sighting* after)
{
    failedRead = false;
    if (text.length() > maxSearchLength)
    {
        failRead("cannot search the history",
                 "the text is too long (at most " + juce::String(maxSearchLength) + " characters)");
        return {};
    }
    std::vector<Sighting> hits;
    SqliteStatement query(database, R"sql(
        SELECT id, name, last, slot, time, source FROM (
            SELECT m.id, m.name, m.last, e.time, e.source,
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
                        query.text(4), query.text(5)});
    if (result != SQLITE_DONE)
    {
        failRead("cannot search the history", query.lastError());
        return {};
    }
    return hits;
}

std::optional<PruneResult> HistoryDatabase::prune(int keep)
{
    if (!followMovedFile() || !writable)
    {
        if (problem.isEmpty())
            problem = "the history is not open for writing";
        return std::nullopt;
    }
    if (database.execute("BEGIN IMMEDIATE") != SQLITE_OK)
    {
        fail("cannot lock the history");
        return std::nullopt;
    }
    if (isNewerThanKnown())
    {
        database.execute("ROLLBACK");
        return std::nullopt;
    }
    // Past the newest `keep` of its source, an entry goes unless a kept one builds on it: the
    // state as of the oldest kept entry starts at the last whole entry up to it and applies
    // every entry after that one, so those stay too.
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
    PruneResult pruned;
    // SQLite's reason, taken where a step fails, before the clean-up's statements replace it.
    juce::String error;
    if (doomed.run() != SQLITE_DONE)
        error = doomed.lastError();
    else
    {
        pruned.keptForState =
            static_cast<int>(database.queryInteger("SELECT count(*) FROM doomed WHERE NOT goes", 0));
        if (database.execute("DELETE FROM doomed WHERE NOT goes;"
                             "DELETE FROM entry_programs WHERE entry IN (SELECT id FROM doomed);"
                             "DELETE FROM entry_tunings WHERE entry IN (SELECT id FROM doomed);"
                             "DELETE FROM entries WHERE id IN (SELECT id FROM doomed);"
                             "DELETE FROM programs WHERE NOT EXISTS "
                             "(SELECT 1 FROM entry_programs WHERE program = programs.id);"
                             "DELETE FROM tunings WHERE NOT EXISTS "
                             "(SELECT 1 FROM entry_tunings WHERE tuning = tunings.id);") != SQLITE_OK)
            error = database.lastError();
        pruned.removed = static_cast<int>(database.queryInteger("SELECT count(*) FROM doomed", 0));
    }
    if (error.isEmpty() && database.execute("DROP TABLE doomed; COMMIT") != SQLITE_OK)
        error = database.lastError();
    if (error.isNotEmpty())
    {
        failedCode = sqlite3_errcode(database.get());
        problem = "cannot prune the history: " + error;
        database.execute("ROLLBACK");
        database.execute("DROP TABLE IF EXISTS doomed");
        return std::nullopt;
    }
    database.execute("VACUUM");
    return pruned;
}

bool HistoryDatabase::isHistoryFile(const juce::File& other) const
{
    if (sameEntry(other, file) || sameFile(other, file))
        return true;
    for (const auto* suffix : companionSuffixes)
        if (sameEntry(other, sibling(file, suffix)) || sameFile(other, sibling(file, suffix)))
            return true;
    return false;
}

bool HistoryDatabase::backupTo(const juce::File& destination)
{
    if (!database.isOpen())
    {
        problem = "the history is not open";
        return false;
    }
    if (destination.isDirectory())
    {
        problem = destination.getFullPathName() + " is a folder; the backup needs a file name";
        return false;
    }
    if (isHistoryFile(destination))
    {
        problem = destination.getFullPathName() + " is the history itself; a backup goes to another file";
        return false;
    }
    // A new file beside the destination, so a rename puts the whole copy there at once.
    const auto folder = destination.getParentDirectory();
    auto pattern = folder.getChildFile("." + destination.getFileName() + ".partial-XXXXXX")
                       .getFullPathName()
                       .toStdString();
    const auto descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
    {
        problem = "cannot write in " + folder.getFullPathName() + ": " + juce::String(std::strerror(errno));
        return false;
    }
    ::close(descriptor);
    const juce::File partial{juce::String(pattern)};
    if (database.backupTo(partial) != SQLITE_OK)
    {
        partial.deleteFile();
        for (const auto* suffix : companionSuffixes)
            sibling(partial, suffix).deleteFile();
        return fail("cannot copy the history to " + destination.getFullPathName());
    }
    // A log or journal left beside an earlier file of that name would be read into the new copy.
    for (const auto* suffix : companionSuffixes)
        if (const auto stale = sibling(destination, suffix); stale.exists() && !stale.deleteFile())
        {
            partial.deleteFile();
            problem = "cannot remove " + stale.getFullPathName() + ", which would be read with the backup";
            return false;
        }
    if (::rename(pathOf(partial), pathOf(destination)) != 0)
    {
        problem = "cannot write " + destination.getFullPathName() + ": " + juce::String(std::strerror(errno));
        partial.deleteFile();
        return false;
    }
    base::FileReplacer::syncFolder(folder);
    return true;
}

} // namespace file
