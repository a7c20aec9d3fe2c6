/*
 * Tests HistoryBrowser against a temporary SQLite history file that SetUp fills with four entries
 * through a separate HistoryDatabase connection. It covers listing entries newest first with how
 * many slots changed, choosing an entry and comparing its programs with a library, rebuilding a
 * source's whole state, case-insensitive paged name search, and reporting database errors through
 * getProblem rather than empty results. It also checks that entries committed on another
 * connection are noticed. A separate test drags history programs into the program list and checks
 * that they land as a single undo step.
 */
#include "ui/history/HistoryBrowser.h"
#include "TestSupport.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "file/TempFolder.h"
#include "file/history/SqliteDatabase.h"
#include "ui/DragItemDescription.h"
#include "ui/PresetDataDragItem.h"
#include "ui/ProgramListComponent.h"
#include "ui/ProgramListController.h"
#include "ui/ProgramListView.h"
#include "ui/history/HistoryProgramDragItem.h"

#include <gtest/gtest.h>

using data::LibraryData;
using file::EntryKind;
using file::HistoryEntry;

namespace
{

// Program n is "Sound n"; `renamed` renames program 5.
std::unique_ptr<LibraryData> historyLibrary(const juce::String& renamed = {})
{
    // Every slot gets a distinct name containing "Sound", so each whole library gives numPrograms
    // hits when searching for "sound".
    auto made = std::make_unique<LibraryData>();
    for (int n = 0; n < LibraryData::numPrograms; ++n)
        made->getProgram(n).setProgramName("Sound " + juce::String(n));
    if (renamed.isNotEmpty())
        made->getProgram(5).setProgramName(renamed);
    return made;
}

// Takes the entry by value, sets its source on that copy and returns it.
HistoryEntry fromSource(const char* source, HistoryEntry entry)
{
    entry.source = source;
    return entry;
}

class HistoryBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.open(temp.file("history.sqlite3")));
        // 1: a whole receive; 2: the same with program 5 renamed; 3: a file; 4: program 5 alone.
        database.add(fromSource("Port A", HistoryEntry::ofLibrary(EntryKind::receive, *historyLibrary())));
        database.add(
            fromSource("Port A", HistoryEntry::ofLibrary(EntryKind::receive, *historyLibrary("Gamma Pad"))));
        database.add(
            fromSource("/music/old.slvrlib", HistoryEntry::ofLibrary(EntryKind::open, *historyLibrary())));
        database.add(fromSource(
            "Port A", HistoryEntry::ofPrograms(EntryKind::write, *historyLibrary("Delta Lead"), {5})));
    }

    TempFolder temp;
    file::HistoryDatabase database;
    // This has to be declared after temp, because its initializer asks temp for the file path.
    ui::HistoryBrowser browser{temp.file("history.sqlite3")};
};

} // namespace

TEST_F(HistoryBrowserTest, ListsEntriesNewestFirstWithWhatChangedSinceTheSlotsWereLastSeen)
{
    ASSERT_TRUE(browser.refresh()) << browser.getProblem();
    const auto& entries = browser.getEntries();
    ASSERT_EQ(4u, entries.size());
    std::vector<std::int64_t> ids;
    std::vector<int> changed;
    for (const auto& entry : entries)
    {
        ids.push_back(entry.id);
        // Entry 1 has nothing before it, so all 200 slots count as changed. Entry 2 differs only
        // in slot 5, giving 1. The file entry differs from entry 2 only by slot 5's old name, and
        // the write differs from the file only by the new name in slot 5, so each gives 1.
        changed.push_back(entry.changed);
    }
    EXPECT_EQ((std::vector<std::int64_t>{4, 3, 2, 1}), ids);
    // Each program is compared with the last entry that knew its slot, whatever its source: the
    // file with the port's renaming receive before it, the write with the file.
    EXPECT_EQ((std::vector<int>{1, 1, 1, 200}), changed);
    // A path is shown as its file name followed by its folder in brackets, while a port name is
    // shown as it is.
    EXPECT_EQ("old.slvrlib (/music)", ui::HistoryBrowser::describeSource(entries[1].source));
    EXPECT_EQ("Port A", ui::HistoryBrowser::describeSource(entries[0].source));
    // Only the length is compared, which keeps the check independent of the local time zone.
    EXPECT_EQ(juce::String("2026-01-31 12:34:56").length(),
              ui::HistoryBrowser::localTime(entries[0].time).length());
}

TEST_F(HistoryBrowserTest, MarksTheChosenEntrysProgramsThatDifferFromTheLibrary)
{
    const auto current = historyLibrary("Gamma Pad");
    ASSERT_TRUE(browser.chooseEntry(1));
    EXPECT_EQ(200u, browser.getProgramSlots().size());
    // The current library renamed slot 5 to Gamma Pad while entry 1 still holds Sound 5, so only
    // slot 5 differs.
    EXPECT_TRUE(browser.differsFromLibrary(5, *current));
    EXPECT_FALSE(browser.differsFromLibrary(4, *current));

    ASSERT_TRUE(browser.chooseEntry(4));
    EXPECT_EQ(std::vector<int>{5}, browser.getProgramSlots());
    EXPECT_EQ("Delta Lead", browser.getProgram(5).getProgramName().trimEnd());
    EXPECT_TRUE(browser.differsFromLibrary(5, *current));

    // Opening a partial entry gives its source's whole state as of it.
    const auto state = browser.chosenState();
    ASSERT_NE(nullptr, state);
    EXPECT_TRUE(state->isWhole());
    EXPECT_EQ("Delta Lead", state->library.getProgram(5).getProgramName().trimEnd());
    // Entry 4 holds no slot 4, so this name must come from an earlier whole entry.
    EXPECT_EQ("Sound 4", state->library.getProgram(4).getProgramName().trimEnd());

    // An unknown id fails and also clears the slots and the chosen state.
    EXPECT_FALSE(browser.chooseEntry(99));
    EXPECT_TRUE(browser.getProgramSlots().empty());
    EXPECT_EQ(nullptr, browser.chosenState());
}

TEST_F(HistoryBrowserTest, SearchFindsNamesInAnyCaseWithWhereTheyWereSeen)
{
    browser.search("gAmMa");
    ASSERT_EQ(1u, browser.getHits().size());
    const auto& hit = browser.getHits()[0];
    // The mixed-case query matches only Gamma Pad, which exists only in entry 2 at slot 5.
    EXPECT_EQ(2, hit.entry);
    EXPECT_EQ(5, hit.slot);
    EXPECT_EQ("Port A", hit.source);
    const auto program = browser.hitProgram(0);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ("Gamma Pad", program->getProgramName().trimEnd());

    browser.search("Sound 19");
    EXPECT_EQ(11u, browser.getHits().size()); // 19 and 190-199
    browser.search({});
    EXPECT_TRUE(browser.getHits().empty());
    // The empty query leaves no hits, so index 0 gives an empty optional.
    EXPECT_FALSE(browser.hitProgram(0).has_value());
}

TEST(HistoryProgramDropTest, DroppedProgramsArriveWholeAsOneUndoStep)
{
    // Both resets give the drop test a fresh DataCenter and undo history, and keep its edits and
    // undo steps from reaching later tests.
    test_support::resetSingletons();
    auto& edited = data::DataCenter::getInstance()->getLibraryData();
    edited = *historyLibrary();
    std::vector<data::ProgramData> dragged(3);
    for (size_t i = 0; i < dragged.size(); ++i)
    {
        dragged[i].setProgramName("Old " + juce::String(static_cast<int>(i)));
        data::ProgramInformation information;
        information.setComment("from the history");
        dragged[i].setInformation(information);
    }
    const auto description = ui::HistoryProgramDragItem::create(dragged);
    std::vector<data::ProgramData> read;
    ASSERT_TRUE(ui::HistoryProgramDragItem::read(description, read));
    // Reading fails for a description of another drag type, and also in the other direction on the
    // next check.
    EXPECT_FALSE(ui::HistoryProgramDragItem::read(ui::PresetDataDragItem::create({1}), read));
    std::vector<int> numbers;
    EXPECT_FALSE(ui::DragItemDescription::read(description, ui::PresetDataDragItem::typeName, numbers));

    // Onto row 198: the third program would land beyond the list and is left out.
    ui::ProgramListView view(edited);
    ui::ProgramListController controller(data::DataCenter::getInstance()->getPresetLibrary());
    {
        ui::ProgramListComponent list(view, controller);
        list.historyProgramsDropped(read, 198);
    }
    EXPECT_EQ("Old 0", edited.getProgram(198).getProgramName().trimEnd());
    EXPECT_EQ("Old 1", edited.getProgram(199).getProgramName().trimEnd());
    EXPECT_EQ("from the history", edited.getProgram(199).getInformation().getComment());
    auto* undo = editing::ApplicationUndoManager::getInstance();
    EXPECT_EQ("DragCopyHistory", undo->getUndoDescription());
    ASSERT_TRUE(undo->undo());
    EXPECT_EQ("Sound 198", edited.getProgram(198).getProgramName().trimEnd());
    EXPECT_EQ("Sound 199", edited.getProgram(199).getProgramName().trimEnd());
    // A single undo restores both slots and leaves nothing else to undo, which shows the drop was
    // recorded as one step.
    EXPECT_FALSE(undo->canUndo());
    test_support::resetSingletons();
}

TEST_F(HistoryBrowserTest, SearchReadsPageAfterPageAndReportsErrorsOfTheDatabase)
{
    // The names differ from those of the fixture's libraries, so "sound" matches 400 programs
    // across the two whole libraries.
    auto other = std::make_unique<LibraryData>();
    for (int n = 0; n < LibraryData::numPrograms; ++n)
        other->getProgram(n).setProgramName("Sound B" + juce::String(n));
    ASSERT_NE(0, database.add(fromSource("Port B", HistoryEntry::ofLibrary(EntryKind::receive, *other))));

    ASSERT_TRUE(browser.search("sound")) << browser.getProblem();
    // The first search stops at exactly one page, and a single loadMoreHits reads the rest.
    EXPECT_EQ(static_cast<size_t>(ui::HistoryBrowser::hitsPerPage), browser.getHits().size());
    EXPECT_TRUE(browser.hasMoreHits());
    ASSERT_TRUE(browser.loadMoreHits()) << browser.getProblem();
    EXPECT_FALSE(browser.hasMoreHits());
    // The pages join up into what one search for all of them finds.
    std::vector<std::int64_t> paged, whole;
    for (const auto& hit : browser.getHits())
        paged.push_back(hit.program);
    for (const auto& hit : database.find("sound"))
        whole.push_back(hit.program);
    EXPECT_EQ(400u, whole.size());
    // The joined pages must match the database's own search in the same order.
    EXPECT_EQ(whole, paged);

    // An error of the database is the window's problem, not an empty list.
    {
        // A raw connection drops a table; it closes when this block ends, before the browser
        // queries again.
        file::SqliteDatabase raw;
        ASSERT_EQ(0, raw.open(temp.file("history.sqlite3")));
        ASSERT_EQ(0, raw.execute("DROP TABLE entry_programs"));
    }
    // Both search and refresh return false, and the problem text carries SQLite's own error
    // message.
    EXPECT_FALSE(browser.search("sound"));
    EXPECT_TRUE(browser.getProblem().contains("no such table: entry_programs")) << browser.getProblem();
    EXPECT_FALSE(browser.refresh());
    EXPECT_TRUE(browser.getProblem().contains("no such table: entry_programs")) << browser.getProblem();
}

TEST_F(HistoryBrowserTest, NoticesEntriesThatAnotherConnectionCommits)
{
    ASSERT_TRUE(browser.refresh());
    EXPECT_FALSE(browser.hasNewEntries());
    // Another process (the tool) records on a connection of its own.
    {
        // A connection of its own, closed when this block ends, commits the entry that the browser
        // has to notice.
        file::HistoryDatabase tool;
        ASSERT_TRUE(tool.open(temp.file("history.sqlite3")));
        ASSERT_NE(0, tool.add(fromSource(
                         "Port B", HistoryEntry::ofLibrary(EntryKind::receive, *historyLibrary("Tool")))));
    }
    EXPECT_TRUE(browser.hasNewEntries());
    ASSERT_TRUE(browser.refresh());
    EXPECT_EQ(5u, browser.getEntries().size());
    EXPECT_FALSE(browser.hasNewEntries());
}
