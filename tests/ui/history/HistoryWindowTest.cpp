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
#include "ui/MainWindowManager.h"
#include "ui/history/HistoryComponent.h"
#include "ui/history/HistoryWindowManager.h"

#include <gtest/gtest.h>

namespace
{

class HistoryWindowTest : public test_support::MainWindowFixture
{
protected:
    void TearDown() override
    {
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
        auto saved = std::make_unique<data::LibraryData>();
        saved->getProgram(0).setProgramName("From History");
        auto entry = file::HistoryEntry::ofLibrary(file::EntryKind::save, *saved);
        entry.source = "/music/gone.slvrlib";
        file::HistoryDatabase database;
        ASSERT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
        ASSERT_NE(0, database.add(entry));
    }
    application::HistoryCommandProcessor opener;
    application::ApplicationMenuManager::getInstance();
    ui::MainWindowManager::getInstance()->createMainWindow();
    auto* window = ui::MainWindowManager::getInstance()->getMainWindow();
    window->toFront(true);
    test_support::pumpMessages();
    editing::LastSavedFileStatus::getInstance()->setPath("/music/current.slvrlib");

    window->getPeer()->handleKeyPress(juce::KeyPress('h', juce::ModifierKeys::commandModifier, 0));
    ASSERT_TRUE(test_support::pumpUntil(
        [] { return ui::HistoryWindowManager::getInstance()->getHistoryWindow() != nullptr; }));
    auto& history = *ui::HistoryWindowManager::getInstance()->getHistoryWindow()->getHistoryComponent();
    ASSERT_EQ(1, history.getEntryTable().getNumRows());
    EXPECT_FALSE(history.getOpenButton().isEnabled());

    history.getEntryTable().selectRow(0);
    ASSERT_EQ(data::LibraryData::numPrograms, history.getProgramTable().getNumRows());
    history.getProgramTable().selectRow(0);
    auto* current = data::CurrentProgramData::getInstance();
    EXPECT_EQ(data::CurrentProgramData::historyProgram, current->getMode());
    EXPECT_EQ("From History", current->getProgram().getProgramName().trimEnd());

    ASSERT_TRUE(history.getOpenButton().isEnabled());
    history.getOpenButton().triggerClick();
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    ASSERT_TRUE(test_support::pumpUntil(
        [&] { return library.getProgram(0).getProgramName().trimEnd() == "From History"; }));
    EXPECT_TRUE(editing::LastSavedFileStatus::getInstance()->getPath().isEmpty());
    EXPECT_FALSE(editing::DataEditStatus::getInstance()->isEdited());
    EXPECT_FALSE(editing::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(HistoryWindowTest, TheWindowOpensAgainWhereAndAsLargeAsItWasClosed)
{
    auto* manager = ui::HistoryWindowManager::getInstance();
    manager->openHistoryWindow();
    ASSERT_NE(manager->getHistoryWindow(), nullptr);
    manager->getHistoryWindow()->setBounds(130, 170, 700, 420);
    test_support::pumpMessages();
    const auto closedAt = manager->getHistoryWindow()->getBounds();
    EXPECT_EQ(closedAt.getWidth(), 700);

    manager->closeHistoryWindow();
    ASSERT_TRUE(test_support::pumpUntil([manager] { return manager->getHistoryWindow() == nullptr; }));
    manager->openHistoryWindow();
    ASSERT_NE(manager->getHistoryWindow(), nullptr);
    EXPECT_EQ(manager->getHistoryWindow()->getBounds(), closedAt);
}

TEST_F(HistoryWindowTest, APartialStateOpensAsALibraryOnlyOnceTheUserKnowsWhatIsPlaceholder)
{
    // A program file alone: the history knows one program of its source.
    {
        data::ProgramData lone;
        lone.setProgramName("Lone Sound");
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
    ASSERT_TRUE(history.getOpenButton().isEnabled());
    auto& library = data::DataCenter::getInstance()->getLibraryData();
    const auto opened = [&library]
    { return library.getProgram(0).getProgramName().trimEnd() == "Lone Sound"; };

    for (const auto answer : {2, 0}) // Cancel, then OK
    {
        juce::String asked;
        test_support::ModalAnswerer answerer{
            [&asked, answer](juce::Component& modal)
            {
                if (auto* alert = test_support::findChild<ui::AlertDialogComponent>(modal))
                    asked = alert->getMessageEditor().getText();
                test_support::ModalAnswerer::clickAlertButton(answer)(modal);
            }};
        history.getOpenButton().triggerClick();
        ASSERT_TRUE(test_support::pumpUntil([&answerer] { return answerer.getNumUnanswered() == 0; }));
        EXPECT_TRUE(asked.contains("programs 2-200, user scales 1-6, user octaves 1-6, favorites")) << asked;
        EXPECT_TRUE(asked.contains("212")) << asked;
        if (answer == 2)
        {
            test_support::pumpMessages();
            EXPECT_FALSE(opened());
        }
        else
            ASSERT_TRUE(test_support::pumpUntil(opened));
        EXPECT_EQ(0, answerer.getNumUnexpected());
    }
    EXPECT_EQ("Init Program", library.getProgram(1).getProgramName().trimEnd());
}

TEST_F(HistoryWindowTest, FoundProgramsArriveAPageAtATime)
{
    {
        auto library = std::make_unique<data::LibraryData>();
        file::HistoryDatabase database;
        ASSERT_TRUE(database.open(file::HistoryRecorder::getInstance()->getFile()));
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
    history.getSearchBox().setText("pad");
    history.searchNow();
    EXPECT_EQ(ui::HistoryBrowser::hitsPerPage, history.getHitTable().getNumRows());
    EXPECT_TRUE(history.getMoreButton().isVisible());
    EXPECT_TRUE(history.getStatusLabel().getText().contains(juce::String(ui::HistoryBrowser::hitsPerPage)));
    history.getMoreButton().triggerClick();
    ASSERT_TRUE(test_support::pumpUntil([&history] { return history.getHitTable().getNumRows() == 400; }));
    EXPECT_FALSE(history.getMoreButton().isVisible());
    EXPECT_TRUE(history.getStatusLabel().getText().isEmpty());
}
