/*
 * Tests for the history window, run inside the main window fixture. Each test writes entries
 * straight into the database file that the recorder points at, then opens the window by shortcut
 * or through its manager. It then drives the entry, program and hit tables, the search box and the
 * buttons as a user would. When an entry is opened, the test checks the library, saved path, edit
 * flag and undo history afterwards. Work that finishes later on the message thread is awaited with
 * pumpUntil rather than a single pump.
 */
#include "application/ApplicationMenuManager.h"
#include "application/HistoryCommandProcessor.h"
#include "application/MainWindowFixture.h"
#include "application/ModalAnswerer.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "file/history/HistoryDatabase.h"
#include "file/history/HistoryRecorder.h"
#include "file/history/LibraryChanges.h"
#include "ui/MainWindowManager.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryTableModel.h"
#include "ui/history/HistoryWindowManager.h"

#include <gtest/gtest.h>

namespace
{

// Fixture whose TearDown deletes the history window manager only if one exists, then runs the base
// teardown, so no window or manager state carries into the next test.
class HistoryWindowTest : public test_support::MainWindowFixture
{
protected:
    void TearDown() override
    {
        // getInstanceWithoutCreating keeps teardown from building a manager just to delete it.
        if (auto* manager = ui::HistoryWindowManager::getInstanceWithoutCreating())
            delete manager;
        MainWindowFixture::TearDown();
    }
};

} // namespace

TEST_F(HistoryWindowTest, TheShortcutOpensTheWindowAndAnEntryOpensAsAnUntitledLibrary)
{
    // A library saved earlier under a file name, now in the history only.
    {
        // Only slot 0 gets a name, so that name is the mark the test looks for after opening.
        auto saved = std::make_unique<data::LibraryData>();
        saved->getProgram(0).setProgramName("From History");
        auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::save, *saved);
        entry.source = "/music/gone.slvrlib";
        // The database object lives only in this block, so it is gone before the window reads the
        // same file through the recorder's path.
        file::HistoryDatabase database;
        ASSERT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
        // A nonzero result is taken as the new entry's id; 0 counts as failure.
        ASSERT_NE(0, database.add(entry));
    }
    // Only the tests that press Open create this processor, and it stays alive until the load has
    // been checked.
    application::HistoryCommandProcessor opener;
    // Only this test uses the keyboard shortcut, so only it creates the menu manager; the other
    // tests open the window through its manager.
    application::ApplicationMenuManager::getInstance();
    ui::MainWindowManager::getInstance()->createMainWindow();
    auto* window = ui::MainWindowManager::getInstance()->getMainWindow();
    window->toFront(true);
    test_support::pumpMessages();
    // A path is set first so the test can see that opening a history entry clears it, which makes
    // the library untitled.
    editing::LastSavedFileStatus::getInstance()->setPath("/music/current.slvrlib");

    // Command+H sent to the main window's peer, as a real key press would arrive.
    window->getPeer()->handleKeyPress(juce::KeyPress('h', juce::ModifierKeys::commandModifier, 0));
    // The window appears after the key is handled, not during it, so the test polls.
    ASSERT_TRUE(test_support::pumpUntil(
        [] { return ui::HistoryWindowManager::getInstance()->getHistoryWindow() != nullptr; }));
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    ASSERT_EQ(1, history.getEntryTable().getNumRows());
    // With nothing chosen yet, Open starts disabled.
    EXPECT_FALSE(history.getOpenButton().isEnabled());

    history.getEntryTable().selectRow(0);
    // A library entry lists all numPrograms programs once the entry is chosen.
    ASSERT_EQ(data::LibraryData::numPrograms, history.getProgramTable().getNumRows());
    history.getProgramTable().selectRow(0);
    auto* current = data::CurrentProgramData::getInstance();
    // Choosing a program switches the current program into history mode and shows the stored copy,
    // which is still padded, hence trimEnd.
    EXPECT_EQ(data::CurrentProgramData::historyProgram, current->getMode());
    EXPECT_EQ("From History", current->getProgram().getProgramName().trimEnd());

    ASSERT_TRUE(history.getOpenButton().isEnabled());
    // The load finishes later, so the test waits until slot 0 carries the stored name.
    history.getOpenButton().triggerClick();
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    ASSERT_TRUE(test_support::pumpUntil(
        [&] { return library.getProgram(0).getProgramName().trimEnd() == "From History"; }));
    // The opened library is untitled, unedited and has no undo step, even though a path was set
    // before.
    EXPECT_TRUE(editing::LastSavedFileStatus::getInstance()->getPath().isEmpty());
    EXPECT_FALSE(editing::DataEditStatus::getInstance()->isEdited());
    EXPECT_FALSE(editing::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(HistoryWindowTest, TheWindowOpensAgainWhereAndAsLargeAsItWasClosed)
{
    auto* manager = ui::HistoryWindowManager::getInstance();
    manager->openHistoryWindow();
    ASSERT_NE(manager->getHistoryWindow(), nullptr);
    // Pumping after setBounds lets the new bounds take effect before they are read back as the
    // closing position.
    manager->getHistoryWindow()->setBounds(130, 170, 700, 420);
    test_support::pumpMessages();
    const auto closedAt = manager->getHistoryWindow()->getBounds();
    EXPECT_EQ(closedAt.getWidth(), 700);

    manager->closeHistoryWindow();
    // Closing is not immediate; the window pointer goes null only after messages run.
    ASSERT_TRUE(test_support::pumpUntil([manager] { return manager->getHistoryWindow() == nullptr; }));
    manager->openHistoryWindow();
    ASSERT_NE(manager->getHistoryWindow(), nullptr);
    // The reopened window must match the bounds it had when closed, both position and size.
    EXPECT_EQ(manager->getHistoryWindow()->getBounds(), closedAt);
}

TEST_F(HistoryWindowTest, APartialStateOpensAsALibraryOnlyOnceTheUserKnowsWhatIsPlaceholder)
{
    // A program file alone: the history knows one program of its source.
    {
        data::ProgramData lone;
        lone.setProgramName("Lone Sound");
        // A single program entry, so the rest of the library has no stored state to open with.
        auto entry = file::HistoryEntry::ofProgram(file::EntryKind::open, lone);
        entry.source = "/music/lone.slvrprog";
        file::HistoryDatabase database;
        ASSERT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
        ASSERT_NE(0, database.add(entry));
    }
    application::HistoryCommandProcessor opener;
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    history.getEntryTable().selectRow(0);
    // Open is enabled as soon as this entry is chosen, without picking a program.
    ASSERT_TRUE(history.getOpenButton().isEnabled());
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    const auto opened = [&library]
    { return library.getProgram(0).getProgramName().trimEnd() == "Lone Sound"; };

    // The first pass cancels and must leave the library alone; the second confirms and must load
    // it.
    for (const auto answer : {2, 0}) // Cancel, then OK
    {
        juce::String asked;
        test_support::ModalAnswerer answerer{
            [&asked, answer](juce::Component& modal)
            {
                // The message text is captured before the click, because the click dismisses the
                // alert.
                if (auto* alert = test_support::findChild<ui::AlertDialogComponent>(modal))
                    asked = alert->getMessageEditor().getText();
                test_support::ModalAnswerer::clickAlertButton(answer)(modal);
            }};
        history.getOpenButton().triggerClick();
        ASSERT_TRUE(test_support::pumpUntil([&answerer] { return answerer.getNumUnanswered() == 0; }));
        // The warning names every placeholder part. 199 programs + 6 scales + 6 octaves +
        // favorites = 212, the count the next check expects.
        EXPECT_TRUE(asked.contains("programs 2-200, user scales 1-6, user octaves 1-6, favorites")) << asked;
        EXPECT_TRUE(asked.contains("212")) << asked;
        if (answer == 2)
        {
            test_support::pumpMessages();
            // After Cancel the test pumps once and checks that nothing was loaded.
            EXPECT_FALSE(opened());
        }
        else
            ASSERT_TRUE(test_support::pumpUntil(opened));
        // No modal other than the expected alert may have appeared.
        EXPECT_EQ(0, answerer.getNumUnexpected());
    }
    // Program 2 was not in the entry, so it holds the placeholder name after loading.
    EXPECT_EQ("Init Program", library.getProgram(1).getProgramName().trimEnd());
}

TEST_F(HistoryWindowTest, FoundProgramsArriveAPageAtATime)
{
    {
        auto library = std::make_unique<data::LibraryData>();
        file::HistoryDatabase database;
        ASSERT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
        // Each pass names every slot as prefix plus index, so both entries hold numPrograms names
        // that all match "pad".
        for (const auto* prefix : {"Pad A", "Pad B"})
        {
            for (int n = 0; n < data::LibraryData::numPrograms; ++n)
                library->getProgram(n).setProgramName(prefix + juce::String(n));
            auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::receive, *library);
            entry.source = "port";
            ASSERT_NE(0, database.add(entry));
        }
    }
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    // The search is lower case and the names are capitalized, so this also expects
    // case-insensitive matching.
    history.getSearchBox().setText("pad");
    history.searchNow();
    // Only the first page of hits is shown at first, and the More button and status text announce
    // that more exist.
    EXPECT_EQ(ui::HistoryBrowser::hitsPerPage, history.getHitTable().getNumRows());
    EXPECT_TRUE(history.getMoreButton().isVisible());
    EXPECT_TRUE(history.getStatusLabel().getText().contains(juce::String(ui::HistoryBrowser::hitsPerPage)));
    history.getMoreButton().triggerClick();
    // Two entries of 200 programs each give 400 hits; after More all are shown, More hides and the
    // status clears.
    ASSERT_TRUE(test_support::pumpUntil([&history] { return history.getHitTable().getNumRows() == 400; }));
    EXPECT_FALSE(history.getMoreButton().isVisible());
    EXPECT_TRUE(history.getStatusLabel().getText().isEmpty());
}

namespace
{

// Two receives of one port, the older with "Old Pad" in slot 3, then a write of changes
// with "Written Pad" in slot 5.
std::vector<std::int64_t> addSearchableHistory()
{
    // One library object is reused, so each later entry keeps the names set for the earlier ones.
    auto library = std::make_unique<data::LibraryData>();
    file::HistoryDatabase database;
    EXPECT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
    std::vector<std::int64_t> ids;
    // Every entry gets the same source and its id is appended in order; ids[0] is the oldest.
    const auto add = [&](file::HistoryEntry entry)
    {
        entry.source = "port";
        ids.push_back(database.add(entry));
    };
    library->getProgram(2).setProgramName("Old Pad");
    add(file::HistoryEntry::ofLibrary(file::EntryKind::receive, *library));
    library->getProgram(2).setProgramName("New Pad");
    add(file::HistoryEntry::ofLibrary(file::EntryKind::receive, *library));
    library->getProgram(4).setProgramName("Written Pad");
    file::LibraryChanges changes;
    // Slots are zero-based here: 1 and 4 are programs 2 and 5, and scale 0 is user scale 1.
    changes.programs = {1, 4};
    changes.scales = {0};
    add(changes.entry(file::EntryKind::write, *library));
    return ids;
}

} // namespace

TEST_F(HistoryWindowTest, AfterAChosenHitAndAClearedSearchTheHighlightedEntryIsTheOneShownAndOpened)
{
    const auto ids = addSearchableHistory();
    application::HistoryCommandProcessor opener;
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    history.getEntryTable().selectRow(0);
    // The list runs newest first, so row 0 is the last entry added, the write.
    ASSERT_EQ(ids[2], history.getBrowser().getChosenEntry());

    history.getSearchBox().setText("old pad");
    history.searchNow();
    ASSERT_EQ(1, history.getHitTable().getNumRows());
    history.getHitTable().selectRow(0);
    // Choosing a hit makes its entry the chosen one, here the oldest receive.
    EXPECT_EQ(ids[0], history.getBrowser().getChosenEntry());

    history.getSearchBox().setText({});
    // An empty search switches back to the entry list.
    history.searchNow();
    ASSERT_TRUE(history.getEntryTable().isVisible());
    // The list runs newest first: the oldest entry is the third row.
    EXPECT_EQ(2, history.getEntryTable().getSelectedRow());
    EXPECT_EQ(1, history.getEntryTable().getNumSelectedRows());
    EXPECT_EQ(ids[0], history.getBrowser().getChosenEntry());
    // The browser shows the chosen entry's programs, with Old Pad in slot 3.
    EXPECT_EQ("Old Pad", history.getBrowser().getProgram(2).getProgramName().trimEnd());
    EXPECT_TRUE(history.getOpenButton().isEnabled());
}

TEST_F(HistoryWindowTest, ASearchWithoutHitsSaysSoAndShowsNoEntrysPrograms)
{
    addSearchableHistory();
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    // Row 1 is the newer receive; the program table fills from it.
    history.getEntryTable().selectRow(1);
    ASSERT_EQ(data::LibraryData::numPrograms, history.getProgramTable().getNumRows());

    history.getSearchBox().setText("nothing like it");
    history.searchNow();
    EXPECT_EQ(0, history.getHitTable().getNumRows());
    // With no hits, the program table is emptied too, so nothing from the earlier entry stays on
    // show and Open is disabled.
    EXPECT_EQ(0, history.getProgramTable().getNumRows());
    EXPECT_FALSE(history.getOpenButton().isEnabled());
    // The status quotes the search text back.
    EXPECT_TRUE(history.getStatusLabel().getText().contains("nothing like it"))
        << history.getStatusLabel().getText();

    // A hit says how it was seen.
    history.getSearchBox().setText("pad");
    history.searchNow();
    ASSERT_EQ(3, history.getHitTable().getNumRows());
    // The hit table's model is read directly to get the cell texts.
    auto* model = dynamic_cast<ui::HistoryTableModel*>(history.getHitTable().getModel());
    ASSERT_NE(nullptr, model);
    juce::StringArray seen;
    for (int row = 0; row < 3; ++row)
        seen.add(model->cellText(row, 0) + ": " + model->cellText(row, 2));
    // Hits come newest first: the write, then the two receives.
    EXPECT_EQ("Written Pad: Written, New Pad: Received, Old Pad: Received", seen.joinIntoString(", "));
    EXPECT_TRUE(history.getStatusLabel().getText().isEmpty());
}

TEST_F(HistoryWindowTest, AnEntrySaysWhatItCovered)
{
    // Builds summaries directly, with zero-based slot lists, so describeEntry can be checked
    // without a database.
    const auto summary = [](const char* kind, const char* scope, std::vector<int> programs,
                            std::vector<int> scales, bool favorites)
    {
        file::EntrySummary entry;
        entry.kind = kind;
        entry.scope = scope;
        entry.programSlots = std::move(programs);
        entry.scaleSlots = std::move(scales);
        entry.favorites = favorites;
        return entry;
    };
    const struct
    {
        file::EntrySummary entry;
        const char* text;
    } cases[] = {
        {summary("write", "changes", {1, 4}, {0}, false), "Written (programs 2, 5, user scales 1)"},
        {summary("receive", "changes", {0, 1, 2, 9}, {}, false), "Received (programs 1-3, 10)"},
        {summary("write", "changes", {}, {}, true), "Written (favorites)"},
        {summary("receive", "programs", {7}, {}, false), "Received (programs 8)"},
        {summary("receive", "library", {}, {}, true), "Received (library)"},
        {summary("open", "program", {0}, {}, false), "Opened (program)"},
        {summary("write", "changes", {}, {}, false), "Written (changes)"},
    };
    // Slots are shown one-based and consecutive runs merge, as in {0, 1, 2, 9} giving "1-3, 10". A
    // changes entry with no slots or favorites says "changes"; the library, program and programs
    // scopes come out as "library", "program" and "programs 8".
    for (const auto& c : cases)
        EXPECT_EQ(ui::HistoryComponent::describeEntry(c.entry), c.text) << c.text;

    // As the list shows them, read from the history.
    addSearchableHistory();
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    const auto& entries = history.getBrowser().getEntries();
    ASSERT_EQ(3u, entries.size());
    // Entries from the browser are newest first, so entries[0] is the write of programs 2 and 5
    // and user scale 1.
    EXPECT_EQ("Written (programs 2, 5, user scales 1)", ui::HistoryComponent::describeEntry(entries[0]));
}

TEST_F(HistoryWindowTest, EntriesThatAnotherProcessRecordsAppearWithoutARestart)
{
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    // The window starts with an empty list.
    ASSERT_EQ(0, history.getEntryTable().getNumRows());
    // The tool writes on a connection of its own; this program's recorder knows nothing of it.
    addSearchableHistory();
    // The window is expected to find the new rows without being reopened, so the test polls until
    // all three appear.
    EXPECT_TRUE(test_support::pumpUntil([&history] { return history.getEntryTable().getNumRows() == 3; }));
}
