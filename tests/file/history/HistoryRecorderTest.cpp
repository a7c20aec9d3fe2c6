/*
 * Checks the history recorder's two ways of writing. One is an entry queued with record; the other
 * is an entry passed to store, which is expected to return only once its write is committed. It
 * also checks a store that cannot get the write lock. Each test reopens the file on a fresh
 * HistoryDatabase to see what actually reached disk.
 */
#include "file/history/HistoryRecorder.h"
#include "data/LibraryData.h"
#include "file/TempFolder.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/SqliteDatabase.h"
#include "file/history/SqliteTransaction.h"

#include <gtest/gtest.h>

namespace
{

// Builds a received-program history entry whose program carries the given name, with its source
// set to "port".
file::HistoryEntry programEntry(const juce::String& name)
{
    data::ProgramData program;
    program.setProgramName(name);
    auto entry = file::HistoryEntry::ofProgram(file::EntryKind::receive, program);
    entry.source = "port";
    return entry;
}

} // namespace

TEST(HistoryRecorderTest, AStoredEntryIsCommittedWhenTheCallReturns)
{
    TempFolder temp;
    file::HistoryRecorder recorder;
    recorder.setFile(temp.file("history.sqlite3"));
    recorder.record(programEntry("Queued First"));
    const auto stored = recorder.store(programEntry("Backup"));
    ASSERT_TRUE(stored.committed) << stored.problem;

    // Read on a connection of its own, as a crash right after the call would leave it.
    file::HistoryDatabase reader;
    ASSERT_TRUE(reader.open(temp.file("history.sqlite3")));
    const auto entries = reader.entries();
    // Both entries are on disk, so the entry queued by record before the store was written as
    // well.
    ASSERT_EQ(entries.size(), 2u);
    // The stored entry, though recorded second, is expected first in the list.
    EXPECT_EQ(entries[0].id, stored.entry);
    // The name is compared after trimEnd, so trailing spaces kept with the program name do not
    // fail the check.
    EXPECT_EQ(reader.entryRecords(stored.entry)->library.getProgram(0).getProgramName().trimEnd(), "Backup");
}

TEST(HistoryRecorderTest, AWaitForTheRecorderEndsAtItsBoundAndSaysSo)
{
    TempFolder temp;
    const auto path = temp.file("history.sqlite3");
    {
        // Opened and closed once so the history file exists before the second connection opens it.
        file::HistoryDatabase created;
        ASSERT_TRUE(created.open(path));
    }
    file::HistoryRecorder recorder;
    recorder.setFile(path);
    // Another process holds the history's write lock.
    file::SqliteDatabase other;
    ASSERT_EQ(0, other.open(path));
    // Held in an optional so the lock can be released partway through the test with reset.
    std::optional<file::SqliteTransaction> holding(std::in_place, other);
    ASSERT_TRUE(holding->isActive());

    // With the lock held, the store gives up at its bound of 300 and reports the entry as not
    // known to be kept.
    const auto stored = recorder.store(programEntry("Waiting"), 300);
    EXPECT_FALSE(stored.committed);
    EXPECT_TRUE(stored.problem.contains("not known to be kept")) << stored.problem;
    // The write is still pending, so the recorder does not become idle within 100.
    EXPECT_FALSE(recorder.waitUntilIdle(100));

    // Once the lock is free the entry still arrives.
    holding.reset();
    EXPECT_TRUE(recorder.waitUntilIdle());
    file::HistoryDatabase reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.entries().size(), 1u);
}
