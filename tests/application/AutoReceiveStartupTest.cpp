/*
 * Tests a start with automatic receive on, using the socket-connected peer from
 * SocketPeerStartupFixture and the real MIDI communication dialog. A plain start must copy every
 * program and octave tuning of the peer into the library as one undoable Receive Library step, and
 * a later program selection must reach the peer. A library file on the command line, or a recovery
 * copy the user opens, must keep the start from requesting the library.
 */
#include "ModalAnswerer.h"
#include "SocketPeerStartupFixture.h"
#include "application/ApplicationStartupProcess.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "editing/ApplicationUndoManager.h"
#include "file/LibraryFileWriter.h"
#include "file/RecoveryCopy.h"
#include "file/TempFolder.h"
#include "ui/dialogs/MidiCommunicationDialogRunner.h"
#include "ui/dialogs/RecoveryOfferComponent.h"

#include <cstring>
#include <gtest/gtest.h>

using application::ApplicationStartupProcess;

namespace
{

// Auto-receive on at the start, with the real communication dialog.
class AutoReceiveStartupTest : public test_support::SocketPeerStartupFixture
{
protected:
    AutoReceiveStartupTest() : SocketPeerStartupFixture(true) {}

    // Scans every message the peer received for one longer than six bytes with 0x42 at index 1 and
    // 0x1C at index 6, which is the form these tests count as the library request.
    bool libraryRequested() const
    {
        for (const auto& m : peer->received())
            if (m.size() > 6 && m[1] == 0x42 && m[6] == 0x1C)
                return true;
        return false;
    }

    static const data::LibraryData& library() { return data::DataCenter::getInstance()->getLibraryData(); }

    ui::MidiCommunicationDialogRunner dialogRunner;
};

TEST_F(AutoReceiveStartupTest, TheStartReceivesTheSynthesizersMemoryAndASelectedProgramIsSent)
{
    ApplicationStartupProcess process;
    process.start({});
    // The full receive runs through the communication dialog and can take a while, hence the
    // 60-second limit.
    ASSERT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }, 60000));

    // Each library program must match the peer's copy in its first 448 bytes, and each octave
    // tuning in its first 36. ASSERT stops at the first program that differs, while EXPECT reports
    // every tuning that differs.
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        ASSERT_EQ(0, std::memcmp(peer->programs[size_t(n)].data(), library().getProgram(n).getBytes(), 448))
            << n;
    for (int i = 0; i < data::LibraryData::numTunings; ++i)
        EXPECT_EQ(0,
                  std::memcmp(peer->octaves[size_t(i)].data(), library().getOctaveTuning(i).getBytes(), 36))
            << i;
    EXPECT_EQ("Receive Library", editing::ApplicationUndoManager::getInstance()->getUndoDescription());

    // Selecting library program 5 must send it to the peer as its current program; the pump waits
    // until the peer's current-program buffer equals its stored program 5.
    data::CurrentProgramData::getInstance()->setLibraryProgram(5);
    EXPECT_TRUE(test_support::pumpUntil(
        [&] { return std::memcmp(peer->currentProgram.data(), peer->programs[5].data(), 448) == 0; }));
}

TEST_F(AutoReceiveStartupTest, ALibraryOnTheCommandLineSuppressesTheReceive)
{
    const TempFolder folder;
    const auto path = folder.file("start.slvrlib");
    const auto file = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(file.get()).write(path));

    ApplicationStartupProcess process;
    process.start(path.getFullPathName().quoted());
    ASSERT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    // The extra 100 ms gives a receive that starts after completion time to send its request
    // before the check.
    test_support::pumpMessages(100);
    EXPECT_FALSE(libraryRequested());
    EXPECT_FALSE(editing::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(AutoReceiveStartupTest, AnOpenedRecoveryCopySuppressesTheReceive)
{
    auto copy = std::make_unique<data::LibraryData>();
    copy->getProgram(9).setProgramName("Not Buried");
    // The recovery copy is written before the start so that startup finds it. The answerer clicks
    // Open on the recovery offer and closes any other modal with result 0.
    ASSERT_EQ(0, file::RecoveryCopy::write(*copy, {}));
    test_support::ModalAnswerer answerer{
        [](juce::Component& modal)
        {
            auto* window = dynamic_cast<juce::DialogWindow*>(&modal);
            auto* offer = window != nullptr
                              ? dynamic_cast<ui::RecoveryOfferComponent*>(window->getContentComponent())
                              : nullptr;
            if (offer != nullptr)
                offer->getOpenButton().triggerClick();
            else
                modal.exitModalState(0);
        }};

    ApplicationStartupProcess process;
    process.start({});
    ASSERT_TRUE(test_support::pumpUntil([&] { return process.isStartupCompleted(); }));
    test_support::pumpMessages(100);
    EXPECT_FALSE(libraryRequested());
    // Program 9 still carrying the copy's name shows that the opened copy, and not a receive,
    // filled the library.
    EXPECT_EQ("Not Buried", library().getProgram(9).getProgramName().trimEnd());
}

} // namespace
