/*
 * Tests ReceiveSelectedProgramProcess against the socket peer. The process must request only the
 * listed programs, in list order, and write each into its own slot. A cancel must stop it before
 * the next request, and after the peer is replaced and the ports reopened, a new run must work
 * again.
 */
#include "midi/process/ReceiveSelectedProgramProcess.h"
#include "midi/DeviceProcessFixture.h"

using Message = test_support::SocketSelvarinePeer::Message;

using ReceiveSelectedProgramProcessTest = test_support::DeviceProcessFixture;

TEST_F(ReceiveSelectedProgramProcessTest, RequestsExactlyTheListedProgramsIntoTheirSlots)
{
    data::LibraryData library;
    const data::LibraryData untouched;
    midi::ReceiveSelectedProgramProcess process({3, 7, 150}, library);
    ASSERT_EQ(run(process), 0);

    const auto requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(isRequest(requests[0], 0x1C, 3));
    EXPECT_TRUE(isRequest(requests[1], 0x1C, 7));
    EXPECT_TRUE(isRequest(requests[2], 0x1C, 150));
    for (int n = 0; n < 200; ++n)
    {
        // Slots not in the list must still equal those of a fresh LibraryData.
        const auto* expected = (n == 3 || n == 7 || n == 150) ? peer->programs[size_t(n)].data()
                                                              : untouched.getProgram(n).getBytes();
        EXPECT_EQ(0, std::memcmp(library.getProgram(n).getBytes(), expected, 448)) << n;
    }
}

TEST_F(ReceiveSelectedProgramProcessTest, CancelStopsBeforeTheNextRequest)
{
    data::LibraryData library;
    midi::ReceiveSelectedProgramProcess process({1, 2, 3}, library);
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            // Cancel arrives while program 2 is being handled, so programs 1 and 2 are requested
            // and 3 never is.
            if (isRequest(m, 0x1C, 2))
                thread->signalThreadShouldExit();
            return answer;
        });
    EXPECT_EQ(run(process), 1);
    EXPECT_EQ(process.getMessageText(), "Canceled.");
    EXPECT_EQ(requestsAfterInquiry().size(), 2u);
}

TEST_F(ReceiveSelectedProgramProcessTest, ASynthesizerThatWentAwayAndCameBackWorksAgain)
{
    data::LibraryData library;
    midi::ReceiveSelectedProgramProcess before({5}, library);
    ASSERT_EQ(run(before), 0);

    // A new peer at the same path stands for the device coming back; filling its program 6 with
    // 0x42 gives data the first run could not have fetched.
    const auto path = peer->path();
    peer.reset();
    peer = std::make_unique<test_support::SocketSelvarinePeer>(path);
    peer->programs[6].fill(0x42);
    // What every dialog does as it starts.
    ASSERT_TRUE(midi::MidiDeviceManager::getInstance()->openPorts());

    midi::ReceiveSelectedProgramProcess after({6}, library);
    ASSERT_EQ(run(after), 0);
    EXPECT_EQ(0, std::memcmp(library.getProgram(6).getBytes(), peer->programs[6].data(), 448));
}
