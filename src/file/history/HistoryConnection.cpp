#include "file/history/HistoryConnection.h"

#include "base/FileReplacer.h"
#include "file/history/HistoryChangedCount.h"
#include "file/history/HistoryEntry.h"
#include "file/history/SqliteTransaction.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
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

// Each entry keeps how many of its programs differ from the previous entry that knew the
// same slot, whatever its source (a preset's and a program file's slots are counted apart
// from the synthesizer's and libraries'); the index finds that entry per slot.
constexpr const char* schemaVersion2 = R"sql(
ALTER TABLE entries ADD COLUMN changed INTEGER NOT NULL DEFAULT 0;
CREATE INDEX entry_programs_slot ON entry_programs(slot, entry);
)sql" HISTORY_COUNT_CHANGED_SQL ";";

constexpr Migration allMigrations[] = {{1, schemaVersion1}, {2, schemaVersion2}};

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

} // namespace

juce::File HistoryConnection::defaultFile()
{
    auto base = juce::SystemStats::getEnvironmentVariable("XDG_DATA_HOME", {});
    const auto folder =
        juce::File::isAbsolutePath(base)
            ? juce::File(base)
            : juce::File::getSpecialLocation(juce::File::userHomeDirectory).getChildFile(".local/share");
    return folder.getChildFile("selvarine-librarian").getChildFile("history.sqlite3");
}

std::span<const Migration> HistoryConnection::migrations()
{
    return allMigrations;
}

bool HistoryConnection::open(const juce::File& fileToOpen, std::span<const Migration> schemaSteps)
{
    close();
    file = fileToOpen;
    steps.assign(schemaSteps.begin(), schemaSteps.end());
    problem.clear();
    movedAside = juce::File();
    return openFile(file, true);
}

void HistoryConnection::close()
{
    if (database.isOpen() && !isAtPath())
        database.closeLeavingLog();
    database.close();
    writable = false;
}

bool HistoryConnection::fail(const juce::String& what)
{
    failedCode = database.isOpen() ? sqlite3_errcode(database.get()) : SQLITE_CANTOPEN;
    problem = what + (database.isOpen() ? ": " + database.lastError() : juce::String());
    return false;
}

bool HistoryConnection::fail(const juce::String& what, const juce::String& reason)
{
    failedCode = database.isOpen() ? sqlite3_errcode(database.get()) : SQLITE_MISUSE;
    problem = what + ": " + reason;
    return false;
}

bool HistoryConnection::openFile(const juce::File& target, bool mayMoveAside)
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

int HistoryConnection::getSchemaVersion()
{
    return static_cast<int>(database.queryInteger("PRAGMA user_version", 0));
}

bool HistoryConnection::isAtPath() const
{
    struct stat status
    {
    };
    return ::lstat(pathOf(file), &status) == 0 && status.st_dev == fileDevice && status.st_ino == fileInode;
}

bool HistoryConnection::reopen()
{
    // The log and its index under the file's name now belong to the file at the path.
    database.closeLeavingLog();
    return openFile(file, true);
}

bool HistoryConnection::followMovedFile()
{
    return !database.isOpen() || isAtPath() || reopen();
}

bool HistoryConnection::isNewerThanKnown()
{
    if (getSchemaVersion() <= latestVersion())
        return false;
    writable = false;
    problem =
        file.getFullPathName() + " was brought to a newer version of the program meanwhile; it is only read";
    return true;
}

bool HistoryConnection::migrate()
{
    // The steps run in place, in one transaction with the version they reach: another
    // process holding the file sees the old schema or the new one, never a part of it,
    // and never loses the file under it. A failed step leaves the file as it was.
    const auto failed = [this]
    {
        database.close();
        writable = false;
        return false;
    };
    std::optional<SqliteTransaction> transaction(std::in_place, database);
    if (!transaction->isActive())
    {
        fail("cannot lock the history");
        return failed();
    }
    // Another process may have changed the schema while this one waited for the lock.
    const auto version = getSchemaVersion();
    const auto tables = database.queryInteger("SELECT count(*) FROM sqlite_master", 0);
    if (version >= latestVersion())
    {
        transaction.reset();
        isNewerThanKnown();
        return true;
    }
    if (version == 0 && tables != 0)
    {
        // Tables but no version: not a history of ours.
        transaction.reset();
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
            transaction.reset();
            return failed();
        }
    }
    if (transaction->commit() != SQLITE_OK)
    {
        fail("cannot finish the history's new schema");
        return failed();
    }
    return true;
}

bool HistoryConnection::repair()
{
    return moveAside() && openFile(file, false) && writable;
}

std::int64_t HistoryConnection::dataVersion()
{
    return database.isOpen() ? database.queryInteger("PRAGMA data_version", 0) : 0;
}

bool HistoryConnection::moveAside()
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

bool HistoryConnection::isHistoryFile(const juce::File& other) const
{
    if (sameEntry(other, file) || sameFile(other, file))
        return true;
    for (const auto* suffix : companionSuffixes)
        if (sameEntry(other, sibling(file, suffix)) || sameFile(other, sibling(file, suffix)))
            return true;
    return false;
}

bool HistoryConnection::backupTo(const juce::File& destination)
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
