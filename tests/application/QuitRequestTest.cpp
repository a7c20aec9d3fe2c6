#include "application/QuitRequest.h"
#include "MenuCommandFixture.h"
#include "ModalAnswerer.h"
#include "SocketPeerStartupFixture.h"
#include "TestSupport.h"
#include "application/ApplicationStartupProcess.h"
#include "application/TerminationSignalWatcher.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/SetProgramDataAction.h"
#include "ui/dialogs/MidiCommunicationDialogRunner.h"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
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
struct WatchedQuit
{
    bool quit = false;
    bool transferRunningAtQuit = false;
    application::QuitRequest request{[this]
                                     {
                                         quit = true;
                                         const auto* manager =
                                             MidiCommunicationManager::getInstanceWithoutCreating();
                                         transferRunningAtQuit = manager != nullptr && manager->isBusy();
                                     }};
    application::TerminationSignalWatcher watcher{[this] { request.request(true); }};
};

class QuitDuringTransferTest : public test_support::SocketPeerStartupFixture
{
protected:
    QuitDuringTransferTest() : SocketPeerStartupFixture(false) {}
    ui::MidiCommunicationDialogRunner dialogRunner;
};

TEST_F(QuitDuringTransferTest, ASigtermDuringWriteAllLetsTheWriteFinishFirst)
{
    base::PreferencesData::getInstance()->setBool("WarnBeforeWriting", false);
    application::ApplicationStartupProcess startup;
    startup.start({});
    ASSERT_TRUE(test_support::pumpUntil([&] { return startup.isStartupCompleted(); }));

    WatchedQuit watched;
    const auto programDumps = [this]
    {
        int count = 0;
        for (const auto& m : peer->received())
            count += m.size() > 6 && m[1] == 0x42 && m[6] == 0x4C ? 1 : 0;
        return count;
    };
    // A log-out while 40 of the 200 programs have been written.
    peer->setScript(
        [](const test_support::SocketSelvarinePeer::Message&, int number, auto answer)
        {
            if (number == 40)
                ::kill(::getpid(), SIGTERM);
            return answer;
        });
    peer->setReplyLatency(2);
    juce::MessageManager::callAsync([] { MidiCommunicationManager::getInstance()->writeLibrary(); });

    ASSERT_TRUE(test_support::pumpUntil([&] { return watched.quit; }, 60000));
    EXPECT_FALSE(watched.transferRunningAtQuit);
    EXPECT_GT(programDumps(), 0);
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        ASSERT_EQ(
            0, std::memcmp(peer->programs[size_t(n)].data(), currentLibrary().getProgram(n).getBytes(), 448))
            << n;
}

class QuitSignalTest : public test_support::MenuCommandFixture
{
};

TEST_F(QuitSignalTest, InterruptAndHangUpWithUnsavedEditsAskAndKeepRunning)
{
    for (const int signalNumber : {SIGINT, SIGHUP, SIGTERM})
    {
        auto program = currentLibrary().getProgram(0);
        program.setProgramName("Unsaved");
        auto* undoManager = editing::ApplicationUndoManager::getInstance();
        undoManager->beginNewTransaction("Rename");
        undoManager->perform(new editing::SetProgramDataAction(0, program));

        WatchedQuit watched;
        ModalAnswerer answerer{ModalAnswerer::clickAlertButton(2)};
        ::kill(::getpid(), signalNumber);
        EXPECT_TRUE(test_support::pumpUntil([&] { return answerer.getNumUnanswered() == 0; }))
            << signalNumber;
        test_support::pumpMessages(100);
        EXPECT_EQ("Confirm", answerer.getTitles().joinIntoString("|")) << signalNumber;
        EXPECT_FALSE(watched.quit) << signalNumber;
        EXPECT_TRUE(editing::DataEditStatus::getInstance()->isEdited()) << signalNumber;
    }
}

} // namespace
