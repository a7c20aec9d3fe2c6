#pragma once

#include <juce_core/juce_core.h>

struct sqlite3;

namespace file
{

// One connection to an SQLite database file. Every failure is a result code
// (SQLITE_OK is 0) with the connection's message kept for the report; nothing
// throws. Used by one thread at a time.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();

    // Opens (and creates, unless readOnly) the file; waits up to busyMilliseconds for another writer's lock.
    int open(const juce::File& file, bool readOnly = false, int busyMilliseconds = 10000);
    void close();
    // Closes without removing the write-ahead log and its index: for a connection whose
    // file was moved away, as the names now belong to the file at the old path.
    void closeLeavingLog();
    bool isOpen() const { return handle != nullptr; }

    // Runs statements without parameters or results.
    int execute(const char* sql);
    // One integer: the first column of the first row of a query, or fallback.
    std::int64_t queryInteger(const char* sql, std::int64_t fallback = -1);

    // Copies the whole database, consistently, into another file through SQLite's online backup.
    int backupTo(const juce::File& destination);

    juce::String lastError() const;
    std::int64_t lastInsertId() const;
    sqlite3* get() const { return handle; }

    // The primary result code says the file is not a database, or a damaged one.
    static bool isDamage(int code);

private:
    sqlite3* handle = nullptr;

    JUCE_DECLARE_NON_COPYABLE(SqliteDatabase)
};

} // namespace file
