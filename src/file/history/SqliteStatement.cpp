/*
 * Owns one prepared statement on a SqliteDatabase connection. The constructor prepares it; bind
 * calls chain; step or run executes it; reset readies it for reuse with fresh bindings. The column
 * readers read the current row after step has returned SQLITE_ROW. A statement that fails to
 * prepare stays a null handle that keeps its code and message, so step and run return that code
 * and lastError returns that message.
 */
#include "file/history/SqliteStatement.h"

#include "file/history/SqliteDatabase.h"

#include <sqlite3.h>

namespace file
{

SqliteStatement::SqliteStatement(SqliteDatabase& database, const char* sql)
{
    // A closed connection counts as SQLITE_MISUSE without calling SQLite.
    prepared = database.get() == nullptr ? SQLITE_MISUSE
                                         : sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    if (prepared != SQLITE_OK)
    {
        // The message is copied now, because any later call on the connection overwrites it.
        prepareError = database.lastError();
        // sqlite3_finalize accepts a null pointer, so this is harmless whatever the failed prepare
        // left.
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const juce::String& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding stays valid after text is
    // gone.
    sqlite3_bind_text(statement, index, text.toRawUTF8(), -1, SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const void* bytes, int size)
{
    sqlite3_bind_blob(statement, index, bytes, size, SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(statement, index);
    return *this;
}

int SqliteStatement::step()
{
    return statement == nullptr ? prepared : sqlite3_step(statement);
}

int SqliteStatement::run()
{
    const auto result = step();
    // Because reset also clears the bindings, every call of run needs all of its parameters bound
    // again.
    reset();
    return result;
}

void SqliteStatement::reset()
{
    // A statement that did not prepare has nothing to reset, and clearing its bindings would crash.
    if (statement == nullptr)
        return;
    sqlite3_reset(statement);
    // Unbound parameters become NULL, so a reused statement never carries values over from its
    // previous run.
    sqlite3_clear_bindings(statement);
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

juce::String SqliteStatement::text(int column) const
{
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // An SQL NULL yields a null pointer and so an empty string; only isNull tells NULL apart from
    // ''.
    return value == nullptr ? juce::String() : juce::String::fromUTF8(value);
}

juce::MemoryBlock SqliteStatement::blob(int column) const
{
    const auto* bytes = sqlite3_column_blob(statement, column);
    // For a NULL or zero-length blob the pointer is null and the size is 0, which gives an empty
    // MemoryBlock.
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

juce::String SqliteStatement::lastError() const
{
    if (statement == nullptr)
        return prepareError;
    // The message belongs to the connection, so it may come from a later call on another
    // statement.
    return juce::String::fromUTF8(sqlite3_errmsg(sqlite3_db_handle(statement)));
}

} // namespace file
