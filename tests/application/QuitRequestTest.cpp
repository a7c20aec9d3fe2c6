/*
 * Tests how the quit request answers termination signals. With unsaved edits it first writes a
 * recovery copy and then asks whether to save, and a second signal before the answer ends the
 * program. WatchedQuit builds the real LibraryRecovery, QuitRequest and TerminationSignalWatcher
 * from the singletons, but records the quit and the end instead of exiting. One test runs against
 * a socket peer to show that a SIGTERM during a write of the whole library waits for the transfer
 * to finish. The others send signals to this process with kill and answer the dialogs through
 * ModalAnswerer.
 */
#include "application/QuitRequest.h"
#include "MenuCommandFixture.h"
#include "ModalAnswerer.h"
#include "SocketPeerStartupFixture.h"
#include "TestSupport.h"
#include "application/ApplicationStartupProcess.h"
#include "application/FileAccessProcessor.h"
#include "application/LibraryRecovery.h"
#include "application/TerminationSignalWatcher.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/SetProgramDataAction.h"
#include "file/RecoveryCopy.h"
#include "file/TempFolder.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/dialogs/MidiCommunicationDialogRunner.h"
#include "ui/dialogs/ModalDialogLauncher.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using midi::MidiCommunicationManager;
using test_support::ModalAnswerer;

namespace
{

data::LibraryData& currentLibrary()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

// The program's quit path with the signals watched, recording the quit instead of ending the test run.
// An end by a second signal is recorded with the library its recovery copy then held, and closes the
// question that was open, as ending the program would.
struct WatchedQuit
{
    bool quit = false;
    bool transferRunningAtQuit = false;
    // Zero until a second signal ends the program; then the number of that signal.
    int endedBy = 0;
    // Stays null when the recovery copy could not be read at the end.
    std::unique_ptr<data::LibraryData> copyAtEnd;
    // Declared before request and watcher, so it is built first and both can refer to it.
    application::LibraryRecovery recovery{*editing::DataEditStatus::getInstance(),
                                          *editing::LastSavedFileStatus::getInstance(),
                                          *data::DataCenter::getInstance()};
    application::QuitRequest request{recovery,
                                     [this]
                                     {
                                         quit = true;
                                         const auto* manager =
                                             MidiCommunicationManager::getInstanceWithoutCreating();
                                         // Shows whether a transfer was still busy when the quit
                                         // went through.
                                         transferRunningAtQuit = manager != nullptr && manager->isBusy();
                                     },
                                     [this](int signalNumber)
                                     {
                                         endedBy = signalNumber;
                                         copyAtEnd = std::make_unique<data::LibraryData>();
                                         // Any nonzero result from read counts as a failed read
                                         // and leaves copyAtEnd null.
                                         if (file::RecoveryCopy::read(*copyAtEnd) != 0)
                                             copyAtEnd.reset();
                                         if (auto* modal = juce::Component::getCurrentlyModalComponent())
                                             modal->exitModalState(0);
                                     }};
    // Every watched signal is passed on to the quit request.
    application::TerminationSignalWatcher watcher{[this](int signalNumber)
                                                  { request.signalled(signalNumber); }};
};

// Renaming through the undo manager makes the change an unsaved edit, as the edit status check
// later expects.
void renameUnsaved(int program, const juce::String& name)
{
    auto edited = currentLibrary().getProgram(program);
    edited.setProgramName(name);
    auto* undoManager = editing::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("Rename");
    undoManager->perform(new editing::SetProgramDataAction(program, edited));
}

// A failed read gives "(no copy)", which matches no expected name.
juce::String copiedName(int program)
{
    auto copy = std::make_unique<data::LibraryData>();
    return file::RecoveryCopy::read(*copy) == 0 ? copy->getProgram(program).getProgramName().trimEnd()
                                                : "(no copy)";
}

class QuitDuringTransferTest : public test_support::SocketPeerStartupFixture
{
protected:
    QuitDuringTransferTest() : SocketPeerStartupFixture(false) {}
    ui::MidiCommunicationDialogRunner dialogRunner;
};

TEST_F(QuitDuringTransferTest, ASigtermDuringWriteAllLetsTheWriteFinishFirst)
{
    // No warning before writing, so writeLibrary starts without a dialog.
    base::PreferencesData::getInstance()->setBool("WarnBeforeWriting", false);
    application::ApplicationStartupProcess startup;
    startup.start({});
    ASSERT_TRUE(test_support::pumpUntil([&] { return startup.isStartupCompleted(); }));

    WatchedQuit watched;
    const auto programDumps = [this]
    {
        int count = 0;
        // Counts received messages longer than six bytes with the given values at bytes 1 and 6.
        for (const auto& m : peer->received())
            count += m.size() > 6 && m[1] == 0x42 && m[6] == 0x4C ? 1 : 0;
        return count;
    };
    // A log-out while 40 of the 200 programs have been written.
    peer->setScript(
        [](const test_support::SocketSelvarinePeer::Message&, int number, auto answer)
        {
            // The signal is sent to this process when the peer handles message number 40, in the
            // middle of the transfer.
            if (number == 40)
                ::kill(::getpid(), SIGTERM);
            return answer;
        });
    // Delayed replies keep the transfer running when the signal arrives.
    peer->setReplyLatency(2);
    // Started from the message loop, the same way a menu command runs.
    juce::MessageManager::callAsync([] { MidiCommunicationManager::getInstance()->writeLibrary(); });

    // Waits up to 60 seconds, long enough for the whole write to finish.
    ASSERT_TRUE(test_support::pumpUntil([&] { return watched.quit; }, 60000));
    // The quit went through only after the transfer had ended.
    EXPECT_FALSE(watched.transferRunningAtQuit);
    EXPECT_GT(programDumps(), 0);
    // Every program the peer holds must match the library over 448 bytes, so the write was not cut
    // short.
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        ASSERT_EQ(
            0, std::memcmp(peer->programs[size_t(n)].data(), currentLibrary().getProgram(n).getBytes(), 448))
            << n;
}

class QuitSignalTest : public test_support::MenuCommandFixture
{
};

TEST_F(QuitSignalTest, InterruptAndHangUpWithUnsavedEditsCopyAskAndKeepRunning)
{
    // One watcher for all: each signal after a cancelled question asks again.
    WatchedQuit watched;
    // Each of the three signals leads to the same question.
    for (const int signalNumber : {SIGINT, SIGHUP, SIGTERM})
    {
        const auto name = "Unsaved " + juce::String(signalNumber);
        renameUnsaved(0, name);
        juce::String copiedBeforeTheQuestion;
        ModalAnswerer answerer{[&](juce::Component& modal)
                               {
                                   copiedBeforeTheQuestion = copiedName(0);
                                   // Button 2 cancels; the copy is read first to show it existed
                                   // before the question was answered.
                                   ModalAnswerer::clickAlertButton(2)(modal);
                               }};
        ::kill(::getpid(), signalNumber);
        EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }))
            << signalNumber;
        // Extra pumping gives a late quit or a second dialog the chance to show up.
        test_support::pumpMessages(100);
        EXPECT_EQ("Confirm", answerer.getTitles().joinIntoString("|")) << signalNumber;
        EXPECT_EQ(name, copiedBeforeTheQuestion);
        // A cancelled question neither quits nor ends the program.
        EXPECT_FALSE(watched.quit) << signalNumber;
        EXPECT_EQ(0, watched.endedBy) << signalNumber;
        EXPECT_TRUE(editing::DataEditStatus::getInstance()->isEdited()) << signalNumber;
        // Running on with the changes, the copy stays for a kill that may still come.
        EXPECT_TRUE(file::RecoveryCopy::exists()) << signalNumber;
    }
}

TEST_F(QuitSignalTest, ASecondSignalBeforeTheAnswerEndsTheProgramAfterTheCopy)
{
    const TempFolder folder;
    const auto path = folder.file("Named.slvrlib");
    // Storing gives the library a file, whose path the recovery copy must record.
    ASSERT_EQ(0, application::FileAccessProcessor().storeLibrary(path));
    for (const int second : {SIGTERM, SIGHUP, SIGINT})
    {
        const auto name = "Second " + juce::String(second);
        renameUnsaved(4, name);
        WatchedQuit watched;
        // The answerer sends the second signal while the question is still open.
        ModalAnswerer answerer{[second](juce::Component&) { ::kill(::getpid(), second); }};
        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(test_support::pumpUntil([&] { return watched.endedBy != 0; })) << second;
        // The end is recorded for the second signal, not the first.
        EXPECT_EQ(second, watched.endedBy);
        ASSERT_NE(nullptr, watched.copyAtEnd) << second;
        // The copy was written before the end and holds the unsaved rename.
        EXPECT_EQ(name, watched.copyAtEnd->getProgram(4).getProgramName().trimEnd());
        EXPECT_EQ(path.getFullPathName(), file::RecoveryCopy::readLibraryPath());
        EXPECT_FALSE(watched.quit) << second;
        // Lets the ended question's leftover messages run before the next round.
        test_support::pumpMessages(100);
    }
}

TEST_F(QuitSignalTest, ASignalDuringAnotherDialogIsCopiedAtOnceAndAskedAboutAfterIt)
{
    renameUnsaved(2, "In Dialog");
    WatchedQuit watched;
    juce::String copiedWhileOpen;
    ModalAnswerer answerer{[&](juce::Component& modal)
                           {
                               ::kill(::getpid(), SIGTERM);
                               // The signal is handled in this dialog's loop, which goes on.
                               test_support::pumpUntil([] { return file::RecoveryCopy::exists(); });
                               copiedWhileOpen = copiedName(2);
                               modal.exitModalState(0);
                           },
                           ModalAnswerer::clickAlertButton(2)};
    // Another dialog is modal first, so the signal arrives inside its loop.
    ui::AlertDialogComponent other(ui::AlertDialogComponent::kindOk, "Another dialog");
    ui::ModalDialogLauncher::show("Other", other);
    EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }));
    test_support::pumpMessages(100);
    // The question comes only after the other dialog has closed.
    EXPECT_EQ("Other|Confirm", answerer.getTitles().joinIntoString("|"));
    EXPECT_EQ("In Dialog", copiedWhileOpen);
    EXPECT_FALSE(watched.quit);
    // The cancelled question neither quits nor ends the program.
    EXPECT_EQ(0, watched.endedBy);
}

TEST_F(QuitSignalTest, AQuitThatSavesOrGivesUpTheChangesLeavesNoCopy)
{
    const TempFolder folder;
    // A stored library gives Yes a file to save into.
    ASSERT_EQ(0, application::FileAccessProcessor().storeLibrary(folder.file("Saved.slvrlib")));
    // Yes saves into the library's file, No gives the changes up, Cancel runs on until File > Save.
    for (const int button : {0, 1, 2})
    {
        renameUnsaved(1, "Answered " + juce::String(button));
        WatchedQuit watched;
        bool copiedBeforeTheAnswer = false;
        ModalAnswerer answerer{[&](juce::Component& modal)
                               {
                                   copiedBeforeTheAnswer = file::RecoveryCopy::exists();
                                   ModalAnswerer::clickAlertButton(button)(modal);
                               }};
        ::kill(::getpid(), SIGTERM);
        EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; })) << button;
        test_support::pumpMessages(100);
        // For every answer, the copy was already written when the question showed.
        EXPECT_TRUE(copiedBeforeTheAnswer) << button;
        // Yes and No quit; Cancel keeps running.
        EXPECT_EQ(button != 2, watched.quit) << button;
        if (button == 2)
        {
            EXPECT_TRUE(file::RecoveryCopy::exists());
            // After Cancel, File > Save is what removes the copy.
            EXPECT_TRUE(invoke(ui::fileSave));
        }
        // For every answer, the copy is gone at the end.
        EXPECT_TRUE(test_support::pumpUntil([] { return !file::RecoveryCopy::exists(); })) << button;
    }
}

} // namespace
