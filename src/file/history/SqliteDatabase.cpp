/*
 * Wraps one raw SQLite connection handle that open creates and close, closeLeavingLog or the
 * destructor releases. open always closes any earlier connection first, so one object can be
 * reopened. execute, queryInteger, lastError and lastInsertId check the handle first and answer
 * with SQLITE_MISUSE, the fallback, "not open" or 0 instead of calling SQLite. Extended result
 * codes are switched off at open, so callers compare plain primary codes.
 */
#include "file/history/SqliteDatabase.h"

#include <sqlite3.h>

namespace file
{

SqliteDatabase::~SqliteDatabase()
{
    close();
}

int SqliteDatabase::open(const juce::File& file, bool readOnly, int busyMilliseconds)
{
    close();
    const auto flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const auto result =
        sqlite3_open_v2(file.getFullPathName().toRawUTF8(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 usually sets the handle even on failure, so lastError can still read its
    // message, and the next close releases it.
    if (result != SQLITE_OK)
        return result;
    sqlite3_extended_result_codes(handle, 0);
    sqlite3_busy_timeout(handle, busyMilliseconds);
    return SQLITE_OK;
}

void SqliteDatabase::close()
{
    if (handle != nullptr)
        sqlite3_close_v2(handle);
    handle = nullptr;
}

void SqliteDatabase::closeLeavingLog()
{
    if (handle != nullptr)
    {
        int persist = 1;
        // SQLITE_FCNTL_PERSIST_WAL keeps the -wal and -shm files when the last connection closes,
        // instead of deleting them.
        sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    close();
}

int SqliteDatabase::execute(const char* sql)
{
    if (handle == nullptr)
        return SQLITE_MISUSE;
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
}

std::int64_t SqliteDatabase::queryInteger(const char* sql, std::int64_t fallback)
{
    sqlite3_stmt* statement = nullptr;
    if (handle == nullptr || sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        return fallback;
    // A query that yields no row also returns the fallback, so a result of -1 cannot be told apart
    // from "no row" unless another fallback is passed.
    const auto value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : fallback;
    sqlite3_finalize(statement);
    return value;
}

int SqliteDatabase::backupTo(const juce::File& destination)
{
    // target is local, so its destructor closes the destination on every return path.
    SqliteDatabase target;
    if (const auto result = target.open(destination); result != SQLITE_OK)
        return result;
    auto* backup = sqlite3_backup_init(target.handle, "main", handle, "main");
    if (backup == nullptr)
        return sqlite3_errcode(target.handle);
    // Copies in one step, so a writer in another process cannot restart it.
    sqlite3_backup_step(backup, -1);
    // sqlite3_backup_finish reports any error that the step met, so its code alone is the result.
    return sqlite3_backup_finish(backup);
}

juce::String SqliteDatabase::lastError() const
{
    return handle == nullptr ? juce::String("not open") : juce::String::fromUTF8(sqlite3_errmsg(handle));
}

std::int64_t SqliteDatabase::lastInsertId() const
{
    return handle == nullptr ? 0 : sqlite3_last_insert_rowid(handle);
}

bool SqliteDatabase::isDamage(int code)
{
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, which is SQLITE_CORRUPT.
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
}

} // namespace file
