/*
 * Checks the scoped SQLite transaction. It commits only when commit is called, and rolls back
 * whatever leaves its scope or is rolled back explicitly. It also reports a begin that another
 * connection's write lock refuses. Each test works on a fresh file holding one table whose values
 * must be unique.
 */
#include "file/history/SqliteTransaction.h"
#include "file/TempFolder.h"
#include "file/history/SqliteDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{

class SqliteTransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SQLITE_OK, database.open(temp.file("t.sqlite3")));
        ASSERT_EQ(SQLITE_OK, database.execute("CREATE TABLE t(x INTEGER UNIQUE)"));
    }
    // Counts the rows of table t.
    std::int64_t rows() { return database.queryInteger("SELECT count(*) FROM t"); }

    TempFolder temp;
    file::SqliteDatabase database;
};

} // namespace

TEST_F(SqliteTransactionTest, CommitsOnlyWhenToldAndRollsBackWhateverLeavesTheScope)
{
    {
        file::SqliteTransaction transaction(database);
        ASSERT_TRUE(transaction.isActive());
        ASSERT_EQ(SQLITE_OK, database.execute("INSERT INTO t VALUES(1)"));
        // Leaving without commit, as an early return on a failure does.
    }
    EXPECT_EQ(0, rows());
    // A nonzero autocommit state shows the destructor ended the transaction, not just that the row
    // is missing.
    EXPECT_NE(0, sqlite3_get_autocommit(database.get()));

    {
        file::SqliteTransaction transaction(database);
        ASSERT_EQ(SQLITE_OK, database.execute("INSERT INTO t VALUES(1)"));
        ASSERT_EQ(SQLITE_OK, transaction.commit());
        EXPECT_FALSE(transaction.isActive());
    }
    EXPECT_EQ(1, rows());

    {
        file::SqliteTransaction transaction(database);
        ASSERT_EQ(SQLITE_OK, database.execute("INSERT INTO t VALUES(2)"));
        // The duplicate value breaks the UNIQUE constraint.
        EXPECT_NE(SQLITE_OK, database.execute("INSERT INTO t VALUES(1)"));
        transaction.rollback();
        // Once rolled back there is nothing left to commit, so commit is refused with
        // SQLITE_MISUSE.
        EXPECT_EQ(SQLITE_MISUSE, transaction.commit());
    }
    // Value 2 went with the rollback, leaving the single committed row.
    EXPECT_EQ(1, rows());
}

TEST_F(SqliteTransactionTest, ASecondWriterWaitsAndATransactionThatCannotBeginCommitsNothing)
{
    file::SqliteDatabase other;
    ASSERT_EQ(SQLITE_OK, other.open(temp.file("t.sqlite3"), false, 0));
    // The begin takes the write lock itself, since a second begin is refused while this
    // transaction is open.
    file::SqliteTransaction holding(database);
    ASSERT_TRUE(holding.isActive());
    file::SqliteTransaction refused(other);
    EXPECT_FALSE(refused.isActive());
    EXPECT_EQ(SQLITE_BUSY, refused.beginResult());
    // A transaction that never began commits nothing and reports a failure.
    EXPECT_NE(SQLITE_OK, refused.commit());
}
