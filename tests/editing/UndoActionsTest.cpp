/*
 * Tests single undoable actions run through ApplicationUndoManager, each under a named
 * transaction, against the library held by DataCenter. The checks cover values before and after
 * undo and redo. They check that the edited flag in DataEditStatus follows the point in the
 * history last marked saved, and that several actions in one transaction undo as one step. Undo
 * must also reach DataChangeBroadcaster listeners, which are notified through the message loop.
 */
#include "TestSupport.h"
#include "data/CurrentScaleTuningData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/LibraryData.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/InitializeProgramDataAction.h"
#include "editing/SetFavoriteParameterAction.h"
#include "editing/SetLibraryDataAction.h"
#include "editing/SetOctaveTuningDataAction.h"
#include "editing/SetProgramNameAction.h"
#include "editing/SetProgramTuningAction.h"
#include "editing/SetScaleTuningDataAction.h"
#include "editing/SetScaleTuningEditAction.h"

#include <gtest/gtest.h>

using namespace editing;

namespace
{

class UndoActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test_support::resetSingletons();
        undoManager = editing::ApplicationUndoManager::getInstance();
    }
    void TearDown() override { test_support::resetSingletons(); }

    data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    bool edited() { return editing::DataEditStatus::getInstance()->isEdited(); }

    // Begins its own transaction, so each rename is a separate undo step; the action is handed the
    // program object it changes.
    void rename(int program, const juce::String& name)
    {
        undoManager->beginNewTransaction("PasteProgramName");
        undoManager->perform(new SetProgramNameAction(program, name, library().getProgram(program)));
    }

    // Undoes until nothing is left or an undo fails, and returns how many steps that took. The
    // library is left at the start of the recorded history.
    int countUndoSteps()
    {
        int steps = 0;
        while (undoManager->canUndo() && undoManager->undo())
            ++steps;
        return steps;
    }

    editing::ApplicationUndoManager* undoManager = nullptr;
};

struct DataChangeCounter : data::DataChangeObserver
{
    int calls = 0;
    void dataChanged() override { ++calls; }
};

} // namespace

TEST_F(UndoActionsTest, UndoingTheOnlyRenameClearsTheModifiedFlagAndRedoSetsIt)
{
    rename(5, "Bass");
    EXPECT_EQ("Bass        ", library().getProgram(5).getProgramName());
    EXPECT_TRUE(edited());
    EXPECT_EQ("PasteProgramName", undoManager->getUndoDescription());

    // With no save ever marked, the test expects the start of the history to count as unedited, so
    // undoing the only step clears the flag.
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ("Init Program    ", library().getProgram(5).getProgramName());
    EXPECT_FALSE(edited());

    ASSERT_TRUE(undoManager->redo());
    EXPECT_EQ("Bass        ", library().getProgram(5).getProgramName());
    EXPECT_TRUE(edited());
}

TEST_F(UndoActionsTest, TwoRenamesThenOneUndoKeepTheFlag)
{
    rename(5, "Bass");
    rename(5, "Lead");
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ("Bass        ", library().getProgram(5).getProgramName());
    EXPECT_TRUE(edited());
}

TEST_F(UndoActionsTest, TheFlagFollowsTheSavedPointInTheHistory)
{
    auto* status = editing::DataEditStatus::getInstance();
    status->markSaved(); // opened
    rename(5, "Pasted");
    status->markSaved(); // saved

    // Undoing a step that the file holds makes the library differ from it.
    ASSERT_TRUE(undoManager->undo());
    EXPECT_TRUE(edited());
    ASSERT_TRUE(undoManager->redo());
    EXPECT_FALSE(edited());

    // A new edit from the undone state leaves the saved point behind for good.
    ASSERT_TRUE(undoManager->undo());
    rename(6, "Other");
    EXPECT_TRUE(edited());
    // Undoing this rename returns to the state before the saved step, which still differs from the
    // file.
    ASSERT_TRUE(undoManager->undo());
    EXPECT_TRUE(edited());
}

TEST_F(UndoActionsTest, ClearingThreeProgramsIsOneStep)
{
    for (int n : {1, 2, 3})
        library().getProgram(n).setProgramName("Name" + juce::String(n));

    // The three InitializeProgramDataAction calls share this transaction, so countUndoSteps sees
    // one step. Undoing it restores the three padded names, and the flag clears because nothing
    // else was done.
    undoManager->beginNewTransaction("ClearProgramData");
    for (int n : {1, 2, 3})
        undoManager->perform(new InitializeProgramDataAction(n));
    for (int n : {1, 2, 3})
        EXPECT_EQ("Init Program    ", library().getProgram(n).getProgramName());

    EXPECT_EQ(1, countUndoSteps());
    for (int n : {1, 2, 3})
        EXPECT_EQ("Name" + juce::String(n) + "       ", library().getProgram(n).getProgramName());
    EXPECT_FALSE(edited());
}

TEST_F(UndoActionsTest, TwentyFiveLibraryReplacementsKeepAtLeastTwentySteps)
{
    // Twenty-five separate transactions each replace the whole library. The history may drop the
    // oldest of them but must keep at least 20 undoable.
    for (int i = 0; i < 25; ++i)
    {
        data::LibraryData received;
        received.getProgram(0).setProgramName("Receive" + juce::String(i));
        undoManager->beginNewTransaction("Receive Library");
        undoManager->perform(new SetLibraryDataAction(received));
    }
    EXPECT_EQ("Receive24   ", library().getProgram(0).getProgramName());
    EXPECT_GE(countUndoSteps(), 20);
}

TEST_F(UndoActionsTest, FavoriteAndProgramTuningActionsUndo)
{
    undoManager->beginNewTransaction("SetFavoriteData");
    undoManager->perform(new SetFavoriteParameterAction(0, 3, 150));
    undoManager->beginNewTransaction("PasteProgramTuning");
    undoManager->perform(new SetProgramTuningAction(7, 130, library().getProgram(7)));
    EXPECT_EQ(150, library().getFavoriteData().getFavorite(0, 3));
    EXPECT_EQ(130, library().getProgram(7).getTuning());

    EXPECT_EQ(2, countUndoSteps());
    // 95 and 0 are the favorite and program tuning values of a freshly reset library, brought back
    // by the two undos.
    EXPECT_EQ(95, library().getFavoriteData().getFavorite(0, 3));
    EXPECT_EQ(0, library().getProgram(7).getTuning());
}

TEST_F(UndoActionsTest, TuningActionsNeverTouchTuningInformation)
{
    data::ScaleTuningInformation information;
    information.setProgrammer("keeper");
    library().getScaleTuning(2).setInformation(information);

    data::ScaleTuningData incoming;
    incoming.setNote(10, 99);
    data::ScaleTuningInformation other;
    other.setProgrammer("intruder");
    incoming.setInformation(other);

    // Loading a scale tuning takes the incoming notes but keeps the target's own information, so
    // the programmer stays keeper rather than intruder.
    undoManager->beginNewTransaction("LoadTuneScale");
    undoManager->perform(new SetScaleTuningDataAction(2, incoming));
    EXPECT_EQ(99, library().getScaleTuning(2).getNote(10));
    EXPECT_EQ("keeper", library().getScaleTuning(2).getInformation().getProgrammer());

    auto* current = data::CurrentScaleTuningData::getInstance();
    current->setInformation(other);
    current->setNote(11, 42);
    undoManager->beginNewTransaction("PasteTuneScale");
    // Commits the notes of the working buffer in CurrentScaleTuningData into scale tuning 2,
    // including note 11 set just before.
    undoManager->perform(new SetScaleTuningEditAction(2));
    EXPECT_EQ(42, library().getScaleTuning(2).getNote(11));

    EXPECT_EQ(2, countUndoSteps());
    // After both undos, notes 10 and 11 read back as 10 and 11, their values in a reset library,
    // and the information is untouched.
    EXPECT_EQ(10, library().getScaleTuning(2).getNote(10));
    EXPECT_EQ(11, library().getScaleTuning(2).getNote(11));
    EXPECT_EQ("keeper", library().getScaleTuning(2).getInformation().getProgrammer());

    data::OctaveTuningData octave;
    octave.setNote(0, 0x7f);
    undoManager->beginNewTransaction("LoadTuneOct");
    undoManager->perform(new SetOctaveTuningDataAction(4, octave));
    EXPECT_EQ(0x7f, library().getOctaveTuning(4).getNote(0));
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ(0, library().getOctaveTuning(4).getNote(0));
}

TEST_F(UndoActionsTest, EditActionRedoRestoresTheCapturedBuffer)
{
    auto* current = data::CurrentScaleTuningData::getInstance();
    current->setNote(5, 77);
    undoManager->beginNewTransaction("PasteTuneScale");
    undoManager->perform(new SetScaleTuningEditAction(1));
    // The action captures the working buffer when performed. Changing the buffer to 12 afterwards
    // does not affect redo, which writes 77 back into both the library and the buffer.
    current->setNote(5, 12);

    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ(5, library().getScaleTuning(1).getNote(5));
    ASSERT_TRUE(undoManager->redo());
    EXPECT_EQ(77, library().getScaleTuning(1).getNote(5));
    EXPECT_EQ(77, current->getNote(5));
}

TEST_F(UndoActionsTest, PastingATemplateIsOneUndoStep)
{
    // 6 + 3 selects scale tuning 3 for editing, as the check on getScaleTuning(3) shows.
    // pasteTemplate records its own PasteTuneScale transaction, so the test begins none.
    data::TuningEditStatus::getInstance()->setSelectedUserTuning(6 + 3);
    data::CurrentScaleTuningData::getInstance()->pasteTemplate(13);
    EXPECT_EQ(120, library().getScaleTuning(3).getNote(0));
    EXPECT_EQ("PasteTuneScale", undoManager->getUndoDescription());
    EXPECT_TRUE(edited());

    EXPECT_EQ(1, countUndoSteps());
    EXPECT_EQ(0, library().getScaleTuning(3).getNote(0));
    EXPECT_FALSE(edited());
}

TEST_F(UndoActionsTest, UndoChangesReachTheDataChangeBroadcaster)
{
    DataChangeCounter counter;
    data::DataChangeBroadcaster::getInstance()->addListener(&counter);
    rename(0, "One");
    // Notices arrive through the message loop, so the test pumps until the count rises, first for
    // perform and then again for undo.
    ASSERT_TRUE(test_support::pumpUntil([&] { return counter.calls > 0; }));
    const int afterPerform = counter.calls;
    undoManager->undo();
    ASSERT_TRUE(test_support::pumpUntil([&] { return counter.calls > afterPerform; }));
    data::DataChangeBroadcaster::getInstance()->removeListener(&counter);
}
