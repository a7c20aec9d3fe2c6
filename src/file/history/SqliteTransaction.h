#pragma once

#include <juce_core/juce_core.h>

namespace file
{

class SqliteDatabase;

// One write transaction on a connection, for the length of a scope: it begins at once
// (taking the write lock, so no other writer slips in between a check and the write),
// and anything that leaves the scope without commit() rolls it back, so a failure at
// any step leaves the database as it was.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();

    // SQLITE_OK when the transaction began; otherwise nothing is to be committed.
    int beginResult() const { return began; }
    bool isActive() const { return active; }
    // SQLITE_OK when the changes are in the database. A failed commit rolls back.
    int commit();
    // Undoes the changes now; the destructor then has nothing left to do.
    void rollback();

private:
    SqliteDatabase& database;
    int began;
    bool active;

    JUCE_DECLARE_NON_COPYABLE(SqliteTransaction)
};

} // namespace file
