/*
 * Tests the history database, which records libraries, presets and programs as entries, each with
 * a kind, a source, ports and a device. It stores each distinct record once and can rebuild the
 * state of a device or a point in time. libraryWithSeed makes libraries that can be reproduced
 * exactly, and received() turns one into a receive entry for a single port and unit. Counts are
 * read through a separate raw SQLite connection, so they reflect what reached the file. The tests
 * cover file permissions, duplicate records, rebuilt states, search, damaged files, schema
 * migrations in both directions, concurrent writers, pruning and rollback.
 */
#include "file/history/HistoryDatabase.h"
#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/TempFolder.h"
#include "file/history/SqliteDatabase.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using file::EntryKind;
using file::HistoryDatabase;
using file::HistoryEntry;

namespace
{

// A library whose every program, tuning and favorite differs from the initial ones.
std::unique_ptr<data::LibraryData> libraryWithSeed(int seed)
{
    // The same seed always gives the same library, so two calls with one seed can serve as a copy.
    auto library = std::make_unique<data::LibraryData>();
    juce::Random random(seed);
    for (int n = 0; n < library->numPrograms; ++n)
    {
        // Each program gets random bytes and then a name derived from the seed and slot. The name
        // is set after the bytes so it stays readable.
        std::array<std::uint8_t, data::ProgramData::size> bytes;
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(random.nextInt(256));
        auto& program = library->getProgram(n);
        program.setBytes(bytes.data(), bytes.size());
        program.setProgramName("Sound " + juce::String(seed) + "-" + juce::String(n));
    }
    for (int n = 0; n < library->numTunings; ++n)
    {
        // Tuning n changes only its note or cent n, so each tuning differs from the initial one in
        // exactly one place.
        library->getScaleTuning(n).setNote(n, random.nextInt(128));
        library->getOctaveTuning(n).setCentH(n, random.nextInt(128));
    }
    // Stores seed % 200 in slot 3 of favorite group 0. For example, seed 42 stores 42.
    library->getFavoriteData().setFavorite(0, 3, seed % 200);
    return library;
}

void expectSameRecords(const data::LibraryData& expected, const data::LibraryData& actual)
{
    // Programs are compared as raw bytes. ASSERT stops at the first program that differs, so one
    // bad slot is not reported 200 times.
    for (int n = 0; n < expected.numPrograms; ++n)
        ASSERT_EQ(0, std::memcmp(expected.getProgram(n).getBytes(), actual.getProgram(n).getBytes(),
                                 data::ProgramData::size))
            << "program " << n;
    for (int n = 0; n < expected.numTunings; ++n)
    {
        EXPECT_EQ(0, std::memcmp(expected.getScaleTuning(n).getBytes(), actual.getScaleTuning(n).getBytes(),
                                 data::ScaleTuningData::size));
        EXPECT_EQ(0, std::memcmp(expected.getOctaveTuning(n).getBytes(), actual.getOctaveTuning(n).getBytes(),
                                 data::OctaveTuningData::size));
    }
    // Only group 0 is compared, because that is the only group libraryWithSeed changes.
    for (int slot = 0; slot < data::FavoriteData::numSlots; ++slot)
        EXPECT_EQ(expected.getFavoriteData().getFavorite(0, slot),
                  actual.getFavoriteData().getFavorite(0, slot));
}

const juce::String unit = "member 0 version 1.0.0 channel 1";

HistoryEntry withSource(HistoryEntry entry, const juce::String& source)
{
    entry.source = source;
    return entry;
}

// Uses one string for the source and both ports, and the fixed unit string as the device. Entries
// made this way count as coming from the same port and unit.
HistoryEntry received(const data::LibraryData& library, const juce::String& source = "selvarine MIDI 1")
{
    auto entry = HistoryEntry::ofLibrary(EntryKind::receive, library);
    entry.source = entry.portOut = entry.portIn = source;
    entry.device = unit;
    return entry;
}

// A schema step beyond this program's.
int nextVersion()
{
    return HistoryDatabase::migrations().back().version + 1;
}

class HistoryDatabaseTest : public ::testing::Test
{
protected:
    // The file sits in a subfolder that does not exist yet, so opening must create the folder as
    // well.
    void SetUp() override { ASSERT_TRUE(database.open(file())) << database.getProblem(); }

    juce::File file() const { return temp.file("data/history.sqlite3"); }
    // The table name is pasted into the SQL, so it must be one of the literal table names the
    // tests pass.
    std::int64_t count(const char* table)
    {
        file::SqliteDatabase raw;
        raw.open(file(), true);
        return raw.queryInteger((juce::String("SELECT count(*) FROM ") + table).toRawUTF8());
    }

    TempFolder temp;
    HistoryDatabase database;
};

} // namespace

TEST_F(HistoryDatabaseTest, IsPrivateToTheUserAndInWalMode)
{
    struct stat status
    {
    };
    ASSERT_EQ(0, ::stat(file().getFullPathName().toRawUTF8(), &status));
    // The database must be readable only by its owner, and its folder must be closed to others
    // too.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(0, ::stat(file().getParentDirectory().getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    file::SqliteDatabase raw;
    raw.open(file(), true);
    EXPECT_EQ(1, raw.queryInteger("SELECT journal_mode = 'wal' FROM pragma_journal_mode"));
    EXPECT_EQ(HistoryDatabase::migrations().back().version, database.getSchemaVersion());
}

TEST_F(HistoryDatabaseTest, AnEntryExportsByteExactAsALibraryFile)
{
    const auto library = libraryWithSeed(1);
    library->getProgram(5).setInformation(
        []
        {
            data::ProgramInformation information;
            information.setProgrammer("Ann");
            information.setComment("warm pad");
            return information;
        }());
    // An id of 0 means the add failed, and getProblem holds the reason.
    const auto id = database.add(received(*library));
    ASSERT_NE(id, 0) << database.getProblem();

    const auto state = database.stateAt(id);
    ASSERT_NE(state, nullptr);
    const auto exported = temp.file("exported.slvrlib");
    // The rebuilt state is written through the normal file writer and read back, so stored bytes
    // and program information both survive the round trip.
    ASSERT_EQ(base::WriteErrorNoError, file::LibraryFileWriter(&state->library).write(exported));
    auto reread = std::make_unique<data::LibraryData>();
    ASSERT_EQ(file::ReadErrorNoError, file::LibraryFileReader(reread.get()).read(exported));
    expectSameRecords(*library, *reread);
    EXPECT_EQ(reread->getProgram(5).getInformation().getProgrammer(), "Ann");
    EXPECT_EQ(reread->getProgram(5).getInformation().getComment(), "warm pad");
}

TEST_F(HistoryDatabaseTest, StoresEachRecordOnceAndGroupsRenamedVersions)
{
    const auto library = libraryWithSeed(2);
    ASSERT_NE(database.add(received(*library)), 0);
    const auto sizeAfterFirst = count("programs");
    ASSERT_NE(database.add(received(*library)), 0);
    // Adding the identical library again adds no program rows, so records are shared between
    // entries.
    EXPECT_EQ(count("programs"), sizeAfterFirst);
    EXPECT_EQ(count("tunings"), 12);
    // Two entries of 200 slots each make 400 slot rows, although the program rows stayed the same.
    EXPECT_EQ(count("entry_programs"), 400);

    auto renamed = *library;
    renamed.getProgram(9).setProgramName("Renamed");
    ASSERT_NE(database.add(received(renamed)), 0);
    EXPECT_EQ(count("programs"), sizeAfterFirst + 1);
    file::SqliteDatabase raw;
    raw.open(file(), true);
    // The renamed program adds one row but groups with its original under the same sound. The
    // largest group therefore has 2 rows.
    EXPECT_EQ(2, raw.queryInteger("SELECT count(*) FROM programs GROUP BY sound ORDER BY count(*) DESC"));

    const auto entries = database.entries();
    ASSERT_EQ(entries.size(), 3u);
    // Entries come newest first. The rename changed 1 slot, the repeat changed nothing, and the
    // first entry counts all 200 as new.
    EXPECT_EQ(entries[0].changed, 1);
    EXPECT_EQ(entries[1].changed, 0);
    EXPECT_EQ(entries[2].changed, 200);
    EXPECT_EQ(entries[0].programs, 200);
}

TEST_F(HistoryDatabaseTest, KnownStateIsTheLastWholeReceiveWithLaterPartsApplied)
{
    const auto first = libraryWithSeed(3);
    const auto second = libraryWithSeed(4);
    // The receive from seed 5 is older than first, so the known state must start from the latest
    // whole receive, not the earliest.
    ASSERT_NE(database.add(received(*libraryWithSeed(5))), 0);
    ASSERT_NE(database.add(received(*first)), 0);
    // Another port's entry, and another unit's on the same port, in between change nothing here.
    ASSERT_NE(database.add(received(*second, "other port")), 0);
    auto otherUnit = received(*second);
    // Another member number, and then another channel, make a different unit even on the same
    // port.
    otherUnit.device = "member 8 version 1.0.0 channel 1";
    ASSERT_NE(database.add(otherUnit), 0);
    otherUnit.device = "member 0 version 1.0.0 channel 2";
    ASSERT_NE(database.add(otherUnit), 0);

    auto write = HistoryEntry::ofPrograms(EntryKind::write, *second, {3, 150});
    write.source = "selvarine MIDI 1";
    write.device = unit;
    ASSERT_NE(database.add(write), 0);
    // New firmware keeps the memory: the same unit.
    auto scale = HistoryEntry::ofScale(EntryKind::receive, 2, second->getScaleTuning(2));
    scale.source = "selvarine MIDI 1";
    // Only the version differs from unit, and the entry still counts for it.
    scale.device = "member 0 version 1.1.0 channel 1";
    const auto last = database.add(scale);
    ASSERT_NE(last, 0);

    // The expected state is the whole receive with the two written programs and the received scale
    // laid over it.
    auto expected = *first;
    expected.getProgram(3) = second->getProgram(3);
    expected.getProgram(150) = second->getProgram(150);
    expected.getScaleTuning(2) = second->getScaleTuning(2);
    const auto state = database.knownState("selvarine MIDI 1", "member 0 version 1.1.0 channel 1");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->entry, last);
    expectSameRecords(expected, state->library);
    // Slot 199 is known because the state rests on a whole receive, not only on the written slots.
    EXPECT_TRUE(state->programKnown[199]);

    // As of the write, before the scale arrived.
    const auto before = database.stateAt(last - 1);
    EXPECT_EQ(0, std::memcmp(before->library.getScaleTuning(2).getBytes(),
                             first->getScaleTuning(2).getBytes(), data::ScaleTuningData::size));
    // An unknown port, or a known port with another member, has no state at all.
    EXPECT_TRUE(database.knownState("nowhere", "member 0 version 1.0.0 channel 1") == nullptr);
    EXPECT_TRUE(database.knownState("selvarine MIDI 1", "member 1 version 1.0.0 channel 1") == nullptr);
}

TEST_F(HistoryDatabaseTest, FindsProgramsByNameCaseInsensitivelyNewestSightingFirst)
{
    auto library = std::make_unique<data::LibraryData>();
    library->getProgram(4).setProgramName("Warm Pad");
    library->getProgram(9).setProgramName("100% Lead");
    const auto older = database.add(received(*library));
    library->getProgram(4).setProgramName("Init Program");
    library->getProgram(20).setProgramName("Warm Pad");
    auto opened = HistoryEntry::ofLibrary(EntryKind::open, *library);
    opened.source = "/music/set.slvrlib";
    const auto newer = database.add(opened);

    // Each case lists the expected (entry, slot) hits. Warm Pad is reported only at its newest
    // sighting, slot 20 of the newer entry. "0%" matching only "100% Lead" and "_" matching
    // nothing show that both characters are searched literally, not as wildcards.
    const struct
    {
        const char* text;
        std::vector<std::pair<std::int64_t, int>> hits;
    } cases[] = {
        {"warm", {{newer, 20}}}, {"WARM PAD", {{newer, 20}}},
        {"0%", {{newer, 9}}},    {"_", {}},
        {"Lead", {{newer, 9}}},  {"nothing", {}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::pair<std::int64_t, int>> hits;
        for (const auto& hit : database.find(c.text))
            hits.emplace_back(hit.entry, hit.slot);
        EXPECT_EQ(hits, c.hits) << c.text;
    }
    // The 199 init programs of an entry are one program, seen last in the newer entry.
    const auto init = database.find("init program");
    ASSERT_EQ(init.size(), 2u);
    EXPECT_EQ(init[0].entry, newer);
    EXPECT_EQ(init[0].slot, 0);
    EXPECT_EQ(init[1].entry, newer);
    EXPECT_EQ(init[1].slot, 4);
    EXPECT_NE(older, newer);
}

TEST_F(HistoryDatabaseTest, ADamagedFileIsMovedAsideAndANewOneStarted)
{
    ASSERT_NE(database.add(received(*libraryWithSeed(6))), 0);
    database.close();
    // The journal files are removed so the garbage file cannot be paired with journal data from
    // the real database.
    juce::File(file().getFullPathName() + "-wal").deleteFile();
    juce::File(file().getFullPathName() + "-shm").deleteFile();
    const juce::String garbage =
        "this is not a database, but it is long enough to look like a file header....";
    file().replaceWithText(garbage);

    HistoryDatabase reopened;
    ASSERT_TRUE(reopened.open(file())) << reopened.getProblem();
    // The damaged file is kept, unchanged, under a name that starts with the database's own name,
    // and a fresh database takes its place.
    ASSERT_TRUE(reopened.getMovedAside().existsAsFile());
    EXPECT_TRUE(reopened.getMovedAside().getFileName().startsWith("history.sqlite3.damaged-"));
    EXPECT_EQ(reopened.getMovedAside().loadFileAsString(), garbage);
    EXPECT_NE(reopened.add(received(*libraryWithSeed(7))), 0);
    EXPECT_EQ(reopened.entries().size(), 1u);
}

TEST_F(HistoryDatabaseTest, AFailedMigrationLeavesTheOldFileUntouched)
{
    ASSERT_NE(database.add(received(*libraryWithSeed(8))), 0);
    database.close();
    const auto migrations = HistoryDatabase::migrations();
    std::vector<file::Migration> failing(migrations.begin(), migrations.end());
    // The added step changes the table and then fails on a missing table. The byte comparison
    // below shows that even the change before the failure never reached the file.
    failing.push_back(
        {nextVersion(), "ALTER TABLE entries ADD COLUMN note TEXT; SELECT * FROM no_such_table;"});
    juce::MemoryBlock before;
    file().loadFileAsData(before);

    HistoryDatabase newer;
    EXPECT_FALSE(newer.open(file(), failing));
    EXPECT_TRUE(newer.getProblem().contains("unchanged")) << newer.getProblem();
    juce::MemoryBlock after;
    file().loadFileAsData(after);
    EXPECT_EQ(before, after);

    // With the failing statement removed, the same step succeeds and raises the schema version by
    // one.
    failing.back().sql = "ALTER TABLE entries ADD COLUMN note TEXT;";
    ASSERT_TRUE(newer.open(file(), failing)) << newer.getProblem();
    EXPECT_EQ(newer.getSchemaVersion(), nextVersion());
    EXPECT_EQ(newer.entries().size(), 1u);

    // The older program still reads the newer file, but does not write to it.
    HistoryDatabase older;
    // A program that knows only the older steps can still open and read the file, but its add
    // returns 0.
    ASSERT_TRUE(older.open(file()));
    EXPECT_EQ(older.entries().size(), 1u);
    EXPECT_EQ(older.add(received(*libraryWithSeed(9))), 0);
}

TEST_F(HistoryDatabaseTest, TwoWritersAtOnceLoseNoEntry)
{
    const auto library = libraryWithSeed(10);
    // Each thread opens its own connection and adds 10 entries. An ASSERT failure inside the
    // lambda returns only from the lambda.
    const auto writeEntries = [&](const juce::String& source)
    {
        HistoryDatabase own;
        ASSERT_TRUE(own.open(file()));
        for (int i = 0; i < 10; ++i)
            EXPECT_NE(own.add(received(*library, source)), 0) << own.getProblem();
    };
    std::thread first(writeEntries, "first");
    std::thread second(writeEntries, "second");
    first.join();
    second.join();
    EXPECT_EQ(database.entries().size(), 20u);
}

TEST_F(HistoryDatabaseTest, PruneKeepsTheNewestEntriesOfEachSourceAndDropsUnusedRecords)
{
    for (int seed = 11; seed < 14; ++seed)
        ASSERT_NE(database.add(received(*libraryWithSeed(seed))), 0);
    const auto kept = database.add(received(*libraryWithSeed(14), "other"));
    // With one entry kept per source, the two older receives from the first source go. No entry is
    // kept to rebuild a state, because each kept entry is a whole receive.
    const auto pruned = database.prune(1);
    ASSERT_TRUE(pruned.has_value()) << database.getProblem();
    EXPECT_EQ(pruned->removed, 2);
    EXPECT_EQ(pruned->keptForState, 0);
    const auto entries = database.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, kept);
    // Only the two remaining libraries' 200 programs each are left, because records no entry uses
    // are dropped.
    EXPECT_EQ(count("programs"), 400);

    const auto copy = temp.file("copy.sqlite3");
    ASSERT_TRUE(database.backupTo(copy)) << database.getProblem();
    HistoryDatabase restored;
    ASSERT_TRUE(restored.open(copy));
    EXPECT_EQ(restored.entries().size(), 2u);
}

TEST_F(HistoryDatabaseTest, ASecondConnectionKeepsEveryEntryAcrossABackupAndAMigration)
{
    // `database` stands for the window, holding the history open throughout.
    ASSERT_NE(database.add(received(*libraryWithSeed(20))), 0);
    {
        HistoryDatabase tool;
        ASSERT_TRUE(tool.open(file())) << tool.getProblem();
        // A backup onto the open history file is refused with a message naming it, and a backup
        // onto a directory fails too.
        EXPECT_FALSE(tool.backupTo(file()));
        EXPECT_TRUE(tool.getProblem().contains("the history itself")) << tool.getProblem();
        EXPECT_FALSE(tool.backupTo(temp.get()));
        ASSERT_TRUE(tool.backupTo(temp.file("copy.sqlite3"))) << tool.getProblem();
    }
    for (int seed = 21; seed < 24; ++seed)
        ASSERT_NE(database.add(received(*libraryWithSeed(seed))), 0) << database.getProblem();
    EXPECT_EQ(database.entries().size(), 4u);

    // A newer program brings the schema up to date while this one holds the file.
    const auto known = HistoryDatabase::migrations();
    std::vector<file::Migration> steps(known.begin(), known.end());
    steps.push_back({nextVersion(), "ALTER TABLE entries ADD COLUMN note TEXT;"});
    {
        HistoryDatabase newer;
        // The newer program migrates the file while the first connection is still open, and can
        // still write.
        ASSERT_TRUE(newer.open(file(), steps)) << newer.getProblem();
        EXPECT_EQ(newer.getSchemaVersion(), nextVersion());
        EXPECT_EQ(newer.entries().size(), 4u);
        ASSERT_NE(newer.add(received(*libraryWithSeed(24), "newer")), 0) << newer.getProblem();
    }
    // The holder reads the very file the newer program wrote, and does not write into a
    // schema it does not know: the entry is refused, not lost unseen.
    EXPECT_EQ(database.entries().size(), 5u);
    EXPECT_EQ(database.add(received(*libraryWithSeed(25))), 0);
    EXPECT_TRUE(database.getProblem().contains("newer version")) << database.getProblem();

    // A new connection using the newer steps sees all five entries. The copy keeps only the single
    // entry that existed when it was made.
    HistoryDatabase fresh;
    ASSERT_TRUE(fresh.open(file(), steps)) << fresh.getProblem();
    EXPECT_EQ(fresh.entries().size(), 5u);
    HistoryDatabase copy;
    ASSERT_TRUE(copy.open(temp.file("copy.sqlite3")));
    EXPECT_EQ(copy.entries().size(), 1u);
}

TEST_F(HistoryDatabaseTest, DamagedCopiesOfOneSecondAreKeptApartAndTheWriterReopens)
{
    ASSERT_NE(database.add(received(*libraryWithSeed(30))), 0);
    juce::Array<juce::File> asides;
    // Both rounds happen well within one second, yet each damaged file must get its own name and
    // the first must survive the second.
    for (const auto* garbage : {"the first damaged history, long enough to look like a header.......",
                                "the second damaged history, long enough to look like a header......"})
    {
        database.close();
        juce::File(file().getFullPathName() + "-wal").deleteFile();
        juce::File(file().getFullPathName() + "-shm").deleteFile();
        file().replaceWithText(garbage);
        ASSERT_TRUE(database.open(file())) << database.getProblem();
        ASSERT_TRUE(database.getMovedAside().existsAsFile());
        EXPECT_EQ(database.getMovedAside().loadFileAsString(), garbage);
        asides.add(database.getMovedAside());
    }
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_TRUE(asides[0].existsAsFile());

    // Found damaged by another process while this one holds it: each goes on with the new file,
    // and this one does not take the other's new file for the damaged one.
    database.close();
    HistoryDatabase holder;
    ASSERT_TRUE(holder.open(file()));
    // The file is overwritten while holder has it open, and finder is the one that finds it
    // damaged.
    file().replaceWithText("damaged while another process held it, long enough for a header...");
    HistoryDatabase finder;
    ASSERT_TRUE(finder.open(file())) << finder.getProblem();
    EXPECT_TRUE(finder.getMovedAside().existsAsFile());
    ASSERT_NE(finder.add(received(*libraryWithSeed(31))), 0) << finder.getProblem();
    // holder adds after finder has replaced the file. The three entries seen at the end show that
    // holder's entry landed in the new file between finder's two.
    ASSERT_NE(holder.add(received(*libraryWithSeed(32))), 0) << holder.getProblem();
    ASSERT_NE(finder.add(received(*libraryWithSeed(33))), 0) << finder.getProblem();
    holder.close();
    finder.close();
    HistoryDatabase fresh;
    ASSERT_TRUE(fresh.open(file()));
    EXPECT_EQ(fresh.entries().size(), 3u);
    // The fresh connection finds nothing damaged, so nothing is moved aside.
    EXPECT_TRUE(fresh.getMovedAside() == juce::File());
}

TEST_F(HistoryDatabaseTest, ALinkOrAnotherUsersFileIsRefusedAndLeftAsItIs)
{
    const auto elsewhere = temp.file("elsewhere.sqlite3");
    ASSERT_TRUE(elsewhere.replaceWithText("someone's file"));
    ASSERT_EQ(0, ::chmod(elsewhere.getFullPathName().toRawUTF8(), 0644));
    const auto link = temp.file("data/linked.sqlite3");
    // The link sits where the history would go and names a file in another folder.
    ASSERT_EQ(0, ::symlink(elsewhere.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()));

    struct stat status
    {
    };
    HistoryDatabase linked;
    EXPECT_FALSE(linked.open(link));
    EXPECT_TRUE(linked.getProblem().contains("symbolic link")) << linked.getProblem();
    // The refusal leaves the link, the named file's mode and its contents exactly as they were.
    ASSERT_EQ(0, ::lstat(link.getFullPathName().toRawUTF8(), &status));
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(0, ::stat(elsewhere.getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    EXPECT_EQ(elsewhere.loadFileAsString(), "someone's file");

    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const auto foreign = temp.file("data/foreign.sqlite3");
    ASSERT_TRUE(foreign.replaceWithText("another user's file"));
    ASSERT_EQ(0, ::chmod(foreign.getFullPathName().toRawUTF8(), 0644));
    // Changing the owner needs root, so this part runs only as root.
    ASSERT_EQ(0, ::chown(foreign.getFullPathName().toRawUTF8(), 65534, 65534));
    HistoryDatabase other;
    EXPECT_FALSE(other.open(foreign));
    EXPECT_TRUE(other.getProblem().contains("another user")) << other.getProblem();
    ASSERT_EQ(0, ::stat(foreign.getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(status.st_mode & 0777, 0644u);
    EXPECT_EQ(foreign.loadFileAsString(), "another user's file");
}

TEST_F(HistoryDatabaseTest, PruneKeepsTheWholeEntryThatNewerPartialOnesBuildOn)
{
    const auto whole = libraryWithSeed(40);
    const auto later = libraryWithSeed(41);
    // Seed 39 is a whole receive older than the whole receive the later writes build on.
    ASSERT_NE(database.add(received(*libraryWithSeed(39))), 0);
    ASSERT_NE(database.add(received(*whole)), 0);
    for (const auto slot : {3, 4})
    {
        auto write = HistoryEntry::ofPrograms(EntryKind::write, *later, {slot});
        write.source = "selvarine MIDI 1";
        write.device = unit;
        ASSERT_NE(database.add(write), 0);
    }
    for (int seed = 42; seed < 45; ++seed)
        ASSERT_NE(database.add(received(*libraryWithSeed(seed), "other")), 0);
    const auto before = database.knownState("selvarine MIDI 1", unit);
    ASSERT_NE(before, nullptr);

    // Only the oldest whole receive goes: the newest entry builds on the one after it and on
    // the write between them. The other source keeps its newest entry alone.
    const auto pruned = database.prune(1);
    ASSERT_TRUE(pruned.has_value()) << database.getProblem();
    // Three entries go: the seed 39 receive and the two older entries of the other source. The
    // whole receive and the first write stay because the newest write needs them to rebuild the
    // state.
    EXPECT_EQ(pruned->removed, 3);
    EXPECT_EQ(pruned->keptForState, 2);
    EXPECT_EQ(database.entries().size(), 4u);
    const auto after = database.knownState("selvarine MIDI 1", unit);
    ASSERT_NE(after, nullptr);
    expectSameRecords(before->library, after->library);
    // Pruning leaves the rebuilt state equal to the one before, still whole and with the written
    // program 3.
    EXPECT_TRUE(after->isWhole());
    EXPECT_EQ(after->library.getProgram(3).getProgramName(), later->getProgram(3).getProgramName());
}

TEST_F(HistoryDatabaseTest, ChangedComparesEachSlotWithTheLastEntryThatKnewItWhateverItsSource)
{
    const auto before = libraryWithSeed(40);
    auto after = *before;
    after.getProgram(1) = libraryWithSeed(41)->getProgram(1);
    after.getProgram(4) = libraryWithSeed(41)->getProgram(4);
    const auto port = juce::String("selvarine MIDI 1");
    ASSERT_NE(database.add(received(*before)), 0);
    ASSERT_NE(database.add(withSource(HistoryEntry::ofPrograms(EntryKind::write, after, {1, 4}), port)), 0);
    // The whole memory received after the two programs were written holds nothing new.
    ASSERT_NE(database.add(received(after)), 0);
    // A file of the same records, from another source, neither.
    ASSERT_NE(database.add(withSource(HistoryEntry::ofLibrary(EntryKind::save, after), "/music/a.slvrlib")),
              0);
    // A preset's programs are compared with presets only: the first one is all new.
    auto preset = std::make_unique<data::PresetData>();
    // A default preset is compared only with earlier presets. With none before it, every program
    // counts as changed.
    ASSERT_NE(database.add(withSource(HistoryEntry::ofPreset(EntryKind::open, *preset), "/music/p.slvrpre")),
              0);
    after.getProgram(7).setProgramName("Changed Here");
    ASSERT_NE(database.add(withSource(HistoryEntry::ofLibrary(EntryKind::open, after), "/music/b.slvrlib")),
              0);

    std::vector<int> changed;
    for (const auto& entry : database.entries())
        changed.push_back(entry.changed);
    // Newest first: file b changed program 7 only (1), the preset is all new (200), the save and
    // the receive match what was last known (0, 0), the write changed 2, and the first receive is
    // all new (200).
    EXPECT_EQ((std::vector<int>{1, 200, 0, 0, 2, 200}), changed);
}

TEST_F(HistoryDatabaseTest, AFileOpenedAgainAsTheHistoryKnowsItRecordsNothingNew)
{
    auto library = libraryWithSeed(42);
    const auto opened = [&library](EntryKind kind)
    { return withSource(HistoryEntry::ofLibrary(kind, *library), "/music/set.slvrlib"); };
    const auto first = database.add(opened(EntryKind::open));
    ASSERT_NE(first, 0);
    // Opening identical records from the same source returns the existing entry's id instead of
    // adding a new one.
    EXPECT_EQ(database.add(opened(EntryKind::open)), first);
    EXPECT_EQ(database.add(opened(EntryKind::open)), first);
    EXPECT_EQ(database.entries().size(), 1u);

    // A saving is recorded as it happens; an opening after it of the same records is not.
    const auto saved = database.add(opened(EntryKind::save));
    // A save always adds an entry. A later open with the same records then returns the save's id.
    EXPECT_GT(saved, first);
    EXPECT_EQ(database.add(opened(EntryKind::open)), saved);

    // What differs is recorded: a program's comment, a tuning, the favorites, the source.
    data::ProgramInformation information;
    information.setComment("new comment");
    library->getProgram(3).setInformation(information);
    auto previous = saved;
    // The first change does nothing more because program 3's comment was already changed above, so
    // every pass adds a new entry: comment, tuning, then favorites.
    for (const auto& change :
         std::vector<std::function<void()>>{[] {}, [&library] { library->getScaleTuning(2).setNote(5, 77); },
                                            [&library] { library->getFavoriteData().setFavorite(0, 1, 9); }})
    {
        change();
        const auto id = database.add(opened(EntryKind::open));
        EXPECT_GT(id, previous);
        previous = id;
    }
    EXPECT_GT(
        database.add(withSource(HistoryEntry::ofLibrary(EntryKind::open, *library), "/music/copy.slvrlib")),
        previous);
    // Six entries: the first open, the save, three changes, and the copy under a new source path.
    EXPECT_EQ(database.entries().size(), 6u);
}

TEST_F(HistoryDatabaseTest, AnEntryThatFailsHalfWayLeavesNothingBehind)
{
    {
        file::SqliteDatabase raw;
        ASSERT_EQ(0, raw.open(file()));
        // The trigger rejects every insert into entry_tunings, so adding a whole library fails
        // after its programs have already been inserted.
        ASSERT_EQ(0, raw.execute("CREATE TRIGGER refuse BEFORE INSERT ON entry_tunings "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    EXPECT_EQ(database.add(received(*libraryWithSeed(43))), 0);
    EXPECT_TRUE(database.getProblem().contains("refused")) << database.getProblem();
    EXPECT_EQ(count("entries"), 0);
    EXPECT_EQ(count("entry_programs"), 0);
    // Even the program rows added before the failure are gone, so the whole add is undone
    // together.
    EXPECT_EQ(count("programs"), 0);
    // The connection goes on taking entries.
    EXPECT_NE(database.add(withSource(HistoryEntry::ofProgram(EntryKind::open, data::ProgramData()), "/p")),
              0);
}

TEST_F(HistoryDatabaseTest, AHistoryOfTheFirstSchemaLearnsWhatEachEntryChanged)
{
    const auto path = temp.file("first/history.sqlite3");
    {
        HistoryDatabase first;
        // Only the first migration runs, which leaves a file in the first schema.
        ASSERT_TRUE(first.open(path, HistoryDatabase::migrations().first(1))) << first.getProblem();
    }
    {
        // A receive of two slots, a write of the second, a receive of both as written.
        file::SqliteDatabase raw;
        ASSERT_EQ(0, raw.open(path));
        ASSERT_EQ(0, raw.execute(R"sql(
            INSERT INTO programs VALUES(1, x'01', x'01', 'A', x'00'), (2, x'02', x'02', 'B', x'00');
            INSERT INTO entries(id, time, kind, scope, source, port_in, port_out, device) VALUES
                (1, 't', 'receive', 'programs', 'p', '', '', ''), (2, 't', 'write', 'programs', 'p', '', '', ''),
                (3, 't', 'receive', 'programs', 'p', '', '', '');
            INSERT INTO entry_programs VALUES(1, 0, 1, '', ''), (1, 1, 1, '', ''), (2, 1, 2, '', ''),
                                             (3, 0, 1, '', ''), (3, 1, 2, '', '');)sql"));
    }
    HistoryDatabase upgraded;
    ASSERT_TRUE(upgraded.open(path)) << upgraded.getProblem();
    EXPECT_EQ(upgraded.getSchemaVersion(), HistoryDatabase::migrations().back().version);
    std::vector<int> changed;
    for (const auto& entry : upgraded.entries())
        changed.push_back(entry.changed);
    // Newest first: entry 3 matches slot 0 from entry 1 and slot 1 from entry 2 (0), entry 2
    // changed slot 1 from program 1 to program 2 (1), and entry 1 introduced both slots (2).
    EXPECT_EQ((std::vector<int>{0, 1, 2}), changed);
}
