#pragma once

#include "file/history/SqliteDatabase.h"

#include <span>
#include <sys/types.h>
#include <vector>

namespace file
{

// A schema step: the SQL that takes the database to `version`. The steps run in place inside
// one transaction, so a step holds only what a transaction can (no VACUUM, no journal mode).
struct Migration
{
    int version;
    const char* sql;
};

// The history's file and one connection to it: opening it safely, bringing its schema up
// to date and repairing it. What the entries hold is HistoryDatabase's business.
//
// Other processes may hold the same file at any time, so the file is never replaced: a
// schema step runs in place in one transaction, a backup goes to another file, and a
// connection whose file was moved away (a damaged one moved aside by another process)
// reopens the file now at the path before writing. Failures are values: a call returns
// false and getProblem() says why.
class HistoryConnection
{
public:
    // $XDG_DATA_HOME (or ~/.local/share)/selvarine-librarian/history.sqlite3.
    static juce::File defaultFile();
    static std::span<const Migration> migrations();

    // Opens or creates the file (user-only, in a user-only folder), moving a damaged
    // one aside and bringing an older schema up to date in place. A symbolic link, or
    // a file or folder of another user, is refused and left as it is.
    bool open(const juce::File& file, std::span<const Migration> steps);
    bool isOpen() const { return database.isOpen(); }
    // Open and able to take entries (not read-only, nor written by a newer version).
    bool isWritable() const { return database.isOpen() && writable; }
    void close();
    const juce::String& getProblem() const { return problem; }
    // The damaged file that the last open or repair moved aside, or a null file.
    const juce::File& getMovedAside() const { return movedAside; }
    int getSchemaVersion();
    // Reopens when the file at the path is no longer the one this connection holds;
    // false when that fails.
    bool followMovedFile();
    // Inside a write transaction: whether a newer program has brought the schema beyond
    // this one's since it opened the file; if so, the connection takes no more entries.
    bool isNewerThanKnown();
    // After a write found the file damaged: moves it aside and starts a new one; whether
    // the new one takes entries.
    bool repair();
    // A number that changes whenever another connection (another process, or the
    // recorder's worker) has committed to the file since the last call; 0 when closed.
    std::int64_t dataVersion();

    // A consistent copy into another file, through a new file beside it renamed over it
    // when complete; refused for the history itself (or its log) and for a folder.
    bool backupTo(const juce::File& destination);

    SqliteDatabase& sqlite() { return database; }
    // Notes a failure of the database: "what: SQLite's reason". Always false.
    bool fail(const juce::String& what);
    // Notes a failure with its reason given.
    bool fail(const juce::String& what, const juce::String& reason);
    // The SQLite result code of the last failure.
    int getFailedCode() const { return failedCode; }
    void setProblem(const juce::String& text) { problem = text; }

private:
    bool openFile(const juce::File& file, bool mayMoveAside);
    bool reopen();
    bool migrate();
    bool moveAside();
    bool isAtPath() const;
    bool isHistoryFile(const juce::File& other) const;
    int latestVersion() const { return steps.empty() ? 0 : steps.back().version; }

    SqliteDatabase database;
    juce::File file;
    std::vector<Migration> steps;
    juce::String problem;
    juce::File movedAside;
    bool writable = false;
    int failedCode = 0;
    // The file this connection holds, to tell when the path names another.
    dev_t fileDevice = 0;
    ino_t fileInode = 0;
};

} // namespace file
