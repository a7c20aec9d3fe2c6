#include "file/history/SqliteTransaction.h"

#include "file/history/SqliteDatabase.h"

#include <sqlite3.h>

namespace file
{

SqliteTransaction::SqliteTransaction(SqliteDatabase& connection)
    : database(connection), began(connection.execute("BEGIN IMMEDIATE")), active(began == SQLITE_OK)
{
}

SqliteTransaction::~SqliteTransaction()
{
    rollback();
}

int SqliteTransaction::commit()
{
    if (!active)
        return SQLITE_MISUSE;
    const auto result = database.execute("COMMIT");
    if (result == SQLITE_OK)
        active = false;
    else
        rollback();
    return result;
}

void SqliteTransaction::rollback()
{
    // A connection that ended the transaction itself (SQLite rolls back on some errors)
    // has nothing left to undo, and ROLLBACK would only fail.
    if (active && database.isOpen() && sqlite3_get_autocommit(database.get()) == 0)
        database.execute("ROLLBACK");
    active = false;
}

} // namespace file
