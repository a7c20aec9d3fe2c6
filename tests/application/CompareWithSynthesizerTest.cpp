/*
 * Runs the compare-with-synthesizer command from start-up to the write, against the socket peer
 * the fixture provides. The test fills the library by a receive from the peer and renames two
 * programs so both differ. It then invokes the command with a ModalAnswerer whose steps answer
 * each modal in the order it opens: the alert, the communication dialogs, the compare dialog and
 * the write warning. Finally it checks the compare rows, the taken program and its undo name, and
 * which program dumps the peer received.
 */
#include "ModalAnswerer.h"
#include "SocketPeerStartupFixture.h"
#include "application/ApplicationMenuManager.h"
#include "application/ApplicationStartupProcess.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "file/history/HistoryRecorder.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/dialogs/MidiCommunicationDialogRunner.h"
#include "ui/dialogs/SynthesizerCompareComponent.h"
#include "ui/dialogs/WriteWarningComponent.h"
#include "ui/dialogs/WriteWarningConfirmation.h"

#include <cstring>
#include <gtest/gtest.h>

using test_support::ModalAnswerer;

namespace
{

// The compare window after a start without a receive, with the real dialogs.
class CompareWithSynthesizerTest : public test_support::SocketPeerStartupFixture
{
protected:
    CompareWithSynthesizerTest() : SocketPeerStartupFixture(false) {}

    void SetUp() override
    {
        SocketPeerStartupFixture::SetUp();
        // When the fixture's own SetUp skipped the test, nothing more is set up.
        if (IsSkipped())
            return;
        // Each test records history into a new file in its temporary folder, the history the
        // compare's known state is taken from.
        file::HistoryRecorder::getInstance()->setFile(temporary.folder().getChildFile("history.sqlite3"));
    }

    static data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    // The communication dialog closes itself when its process ends.
    static void letItRun(juce::Component&) {}

    ui::MidiCommunicationDialogRunner dialogRunner;
    ui::WriteWarningConfirmation confirmation;
};

} // namespace

TEST_F(CompareWithSynthesizerTest, TakesTheSynthesizersProgramAndWritesTheOtherChange)
{
    application::ApplicationStartupProcess process;
    process.start({});
    ASSERT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }, 60000));
    // Copies seven bytes, the name and one terminating zero, starting four bytes into the peer's
    // slots 3 and 8; in the compare rows these slots show as Program 4 and Program 9.
    std::copy_n("Theirs\0", 7, peer->programs[3].begin() + 4);
    std::copy_n("Before\0", 7, peer->programs[8].begin() + 4);
    {
        // The answerer lives only for the receive, so its step cannot be taken by a later modal.
        ModalAnswerer answerer{letItRun};
        midi::MidiCommunicationManager::getInstance()->receiveLibrary();
    }
    // The local names now differ from the peer's in both slots, which gives the compare two rows.
    library().getProgram(3).setProgramName("Ours 3");
    library().getProgram(8).setProgramName("Ours 8");
    // Forgets the dumps the peer has seen so far, so the check at the end sees only what the write
    // sends.
    peer->clearReceived();
    // Long enough for the write's dialog to be seen.
    peer->setReplyLatency(300);

    juce::StringArray rows;
    // Six steps, one for each modal in the order the command opens them.
    ModalAnswerer answerer{ModalAnswerer::clickAlertButton(1), // "Use Known State"
                           letItRun,                           // which unit answers
                           [&rows](juce::Component& modal)
                           {
                               auto* compare =
                                   test_support::findChild<ui::SynthesizerCompareComponent>(modal);
                               ASSERT_NE(compare, nullptr);
                               for (int row = 0; row < compare->getRowCount(); ++row)
                                   rows.add(compare->getRowTexts(row).joinIntoString("|"));
                               // Row 0 is slot 3. Taking it copies the peer's Theirs into the
                               // library, which leaves slot 8 as the only program still differing
                               // when Write is clicked.
                               compare->getList().selectRow(0);
                               compare->getTakeButton().triggerClick();
                               compare->getWriteButton().triggerClick();
                           },
                           letItRun,
                           [](juce::Component& modal)
                           {
                               auto* warning = test_support::findChild<ui::WriteWarningComponent>(modal);
                               ASSERT_NE(warning, nullptr);
                               warning->getOkButton().triggerClick();
                           },
                           letItRun};
    // false runs the command at once rather than posting it; the result is true when the command
    // was handled.
    EXPECT_TRUE(application::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly(
        ui::midiCompare, false));
    EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }));
    EXPECT_EQ(0, answerer.getNumUnexpected());
    // Each row is the program label, the library's name and the synthesizer's name joined by |,
    // read before the take.
    EXPECT_EQ(rows, juce::StringArray({"Program 4|Ours 3|Theirs", "Program 9|Ours 8|Before"}));
    // trimEnd ignores trailing spaces the stored name may carry.
    EXPECT_EQ("Theirs", library().getProgram(3).getProgramName().trimEnd());
    EXPECT_EQ("Take From Synthesizer", editing::ApplicationUndoManager::getInstance()->getUndoDescription());
    // No receive: the known state came from the history; only the program still differing was written.
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{8});
    // Compares the first 448 bytes of the peer's slot 8 with the library's program 8, so the write
    // carried the local Ours 8.
    EXPECT_EQ(0, std::memcmp(peer->programs[8].data(), library().getProgram(8).getBytes(), 448));
}
