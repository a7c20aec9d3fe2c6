#pragma once

#include <juce_core/juce_core.h>

struct sqlite3_stmt;

namespace file
{

class SqliteDatabase;

// A prepared statement; parameters are bound by position (1-based), so no
// outside text ever becomes part of the SQL.
class SqliteStatement
{
public:
    SqliteStatement(SqliteDatabase& database, const char* sql);
    ~SqliteStatement();

    bool isValid() const { return statement != nullptr; }
    int prepareResult() const { return prepared; }

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, const juce::String& text);
    SqliteStatement& bind(int index, const void* bytes, int size);
    SqliteStatement& bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps once and resets, for statements without rows; SQLITE_DONE on success.
    int run();
    void reset();

    std::int64_t integer(int column) const;
    juce::String text(int column) const;
    juce::MemoryBlock blob(int column) const;
    bool isNull(int column) const;
    // Why the statement failed to prepare, or the connection's last message.
    juce::String lastError() const;

private:
    sqlite3_stmt* statement = nullptr;
    int prepared = 0;
    juce::String prepareError;

    JUCE_DECLARE_NON_COPYABLE(SqliteStatement)
};

} // namespace file
