/*
 * Exercises program copy, cut and paste through the system clipboard. Copy and cut act on the
 * program selected in SelectedProgramStatus, and paste writes into the selected program as an
 * undoable step. Tests are skipped without an X display, since the system clipboard needs one.
 * Names come back padded with trailing spaces, so the expectations carry them.
 */
#include "editing/ProgramClipboard.h"
#include "TestSupport.h"
#include "data/DataCenter.h"
#include "data/LibraryData.h"
#include "data/SelectedProgramStatus.h"
#include "editing/ApplicationUndoManager.h"

#include <gtest/gtest.h>

using editing::ProgramClipboard;

namespace
{

class ProgramClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display for the system clipboard";
        test_support::resetSingletons();
        undoManager = editing::ApplicationUndoManager::getInstance();
    }
    void TearDown() override { test_support::resetSingletons(); }

    data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }
    void select(int program) { data::SelectedProgramStatus::getInstance()->setSelectedPrograms({program}); }

    // Fills the name, the tuning and both information texts, so a paste can be checked on every
    // part the clipboard carries.
    void makeProgram(int number, const juce::String& name)
    {
        auto& program = library().getProgram(number);
        program.setProgramName(name);
        program.setTuning(131);
        data::ProgramInformation information;
        information.setProgrammer("Someone");
        information.setComment("warm pad");
        program.setInformation(information);
    }

    editing::ApplicationUndoManager* undoManager = nullptr;
};

} // namespace

TEST_F(ProgramClipboardTest, CopyThenPasteIntoAnotherProgramAndUndo)
{
    makeProgram(3, "Pad");
    select(3);
    ASSERT_TRUE(ProgramClipboard::copyProgram());
    select(8);
    ASSERT_TRUE(ProgramClipboard::pasteProgram());

    const auto& pasted = library().getProgram(8);
    // Name, tuning and both texts all arrive in program 8, and the paste is one step named
    // PasteProgramData.
    EXPECT_EQ("Pad         ", pasted.getProgramName());
    EXPECT_EQ(131, pasted.getTuning());
    EXPECT_EQ("Someone", pasted.getInformation().getProgrammer());
    EXPECT_EQ("warm pad", pasted.getInformation().getComment());
    EXPECT_EQ("PasteProgramData", undoManager->getUndoDescription());

    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ("Init Program    ", library().getProgram(8).getProgramName());
    EXPECT_TRUE(library().getProgram(8).getInformation().getProgrammer().isEmpty());
}

TEST_F(ProgramClipboardTest, CutThenPasteThenTwoUndosRestoreBoth)
{
    makeProgram(10, "Cut Me");
    select(10);
    // Cut resets the source to the initial program and is an undo step of its own. The two undos
    // therefore remove the paste first and then restore the cut program.
    ASSERT_TRUE(ProgramClipboard::cutProgram());
    EXPECT_EQ("Init Program    ", library().getProgram(10).getProgramName());
    select(20);
    ASSERT_TRUE(ProgramClipboard::pasteProgram());
    EXPECT_EQ("Cut Me      ", library().getProgram(20).getProgramName());

    ASSERT_TRUE(undoManager->undo());
    ASSERT_TRUE(undoManager->undo());
    EXPECT_EQ("Cut Me      ", library().getProgram(10).getProgramName());
    EXPECT_EQ("Init Program    ", library().getProgram(20).getProgramName());
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(ProgramClipboardTest, PlainTextOrAForeignBlockPastesNothing)
{
    select(4);
    for (const auto& text :
         {juce::String("just some text"),
          juce::String(ProgramClipboard::formatName) + "\n" + juce::Base64::toBase64("not a program")})
    {
        juce::SystemClipboard::copyTextToClipboard(text);
        EXPECT_FALSE(ProgramClipboard::pasteProgram());
        EXPECT_FALSE(undoManager->canUndo());
        EXPECT_EQ("Init Program    ", library().getProgram(4).getProgramName());
    }
}

TEST_F(ProgramClipboardTest, PasteAfterANewLibraryStillPastesTheCopiedProgram)
{
    makeProgram(0, "Keep");
    select(0);
    ASSERT_TRUE(ProgramClipboard::copyProgram());

    // Reinitializing the library and clearing the history shows that paste takes the program from
    // the clipboard, not from the library's earlier contents.
    library().initialize();
    undoManager->clearUndoHistory();

    ASSERT_TRUE(ProgramClipboard::pasteProgram());
    EXPECT_EQ("Keep        ", library().getProgram(0).getProgramName());
}
