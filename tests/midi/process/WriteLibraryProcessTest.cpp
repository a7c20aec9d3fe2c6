/*
 * Runs a WriteLibraryProcess against the fixture's simulated synthesizer peer, then checks what
 * the peer ends up holding and which requests it saw. The process writes every program, reads the
 * global data and writes it back with the library's favorites, then sends each scale and octave
 * tuning. The tests pin that order and where a failure, a silence or a cancel stops it. Each
 * script swaps the peer's answer to one request and leaves the rest alone, so only that step can
 * go wrong.
 */
#include "midi/process/WriteLibraryProcess.h"
#include "midi/DeviceProcessFixture.h"

using Message = test_support::SocketSelvarinePeer::Message;

namespace
{

class WriteLibraryProcessTest : public test_support::DeviceProcessFixture
{
protected:
    // Gives every program different bytes, e.g. program 0 byte 0 is 255, many of them with the top
    // bit set, so a write that mixes programs or loses the eighth bit fails the comparison.
    // Favorites 190 to 197 and one changed value per tuning make the rest recognizable.
    void SetUp() override
    {
        DeviceProcessFixture::SetUp();
        for (int n = 0; n < 200; ++n)
        {
            std::vector<uint8_t> bytes(448);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<uint8_t>(255 - ((size_t(n) * 3 + i) & 0xFF));
            library.getProgram(n).setBytes(bytes.data(), bytes.size());
        }
        for (int i = 0; i < 8; ++i)
            library.getFavoriteData().setFavorite(0, i, 190 + i);
        for (int i = 0; i < 6; ++i)
        {
            library.getScaleTuning(i).setNote(0, 100 + i);
            library.getOctaveTuning(i).setCentH(11, 90 + i);
        }
    }

    // Counts received messages longer than six bytes whose byte 1 is 0x42 and byte 6 is the
    // function; the comparison's bool adds 1 or 0.
    int countRequests(uint8_t function) const
    {
        int count = 0;
        for (const auto& m : peer->received())
            count += m.size() > 6 && m[1] == 0x42 && m[6] == function;
        return count;
    }

    data::LibraryData library;
    // Declared after library, so library is already built when the process is constructed from it.
    midi::WriteLibraryProcess process{library};
};

} // namespace

TEST_F(WriteLibraryProcessTest, LeavesTheLibraryInTheSynthesizerAndKeepsItsOtherGlobalSettings)
{
    const auto globalBefore = peer->global;
    ASSERT_EQ(run(process), 0);

    for (int n = 0; n < 200; ++n)
        ASSERT_EQ(0, std::memcmp(library.getProgram(n).getBytes(), peer->programs[size_t(n)].data(), 448))
            << n;
    // Only global bytes 64 to 71 may change, to the favorites 190 to 197; every other byte must
    // equal what the peer held before, so the read and write back keep the rest.
    for (size_t i = 0; i < 96; ++i)
        EXPECT_EQ(peer->global[i], i >= 64 && i < 72 ? 190 + (i - 64) : globalBefore[i]) << i;
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(0, std::memcmp(library.getScaleTuning(i).getBytes(), peer->scales[size_t(i)].data(), 384));
        EXPECT_EQ(0, std::memcmp(library.getOctaveTuning(i).getBytes(), peer->octaves[size_t(i)].data(), 36));
    }
    // Programs, one global read and one global write, then the tunings, one at a time.
    const auto requests = requestsAfterInquiry();
    // 200 programs at indices 0 to 199, the global read at 200, the global write at 201, six
    // scales at 202 to 207 and six octaves at 208 to 213 make 214.
    ASSERT_EQ(requests.size(), 214u);
    EXPECT_EQ(requests[199][6], 0x4C);
    EXPECT_EQ(requests[200][6], 0x0E);
    EXPECT_EQ(requests[201][6], 0x51);
    EXPECT_EQ(requests[202][6], 0x44);
    EXPECT_EQ(requests[208][6], 0x45);
}

TEST_F(WriteLibraryProcessTest, ADataLoadErrorStopsTheWrite)
{
    // Program 12 is answered with a 0x24 acknowledgement, a data load error, so the run ends with
    // result 6 after 13 program writes and sends nothing more.
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        { return isRequest(m, 0x4C, 12) ? std::vector<Message>{peer->acknowledgement(0x24)} : answer; });
    EXPECT_EQ(run(process), 6);
    EXPECT_EQ(process.getMessageText(), "Error occurred while writing data.");
    EXPECT_EQ(process.getDetailText(), "Please check tuning or any MIDI dump has finished.");
    EXPECT_EQ(countRequests(0x4C), 13);
    EXPECT_EQ(requestsAfterInquiry().size(), 13u);
}

TEST_F(WriteLibraryProcessTest, AFormatErrorReplyEndsInATimeout)
{
    // A 0x26 reply to scale 0 does not count as an answer, so the process gives result 3 with the
    // timeout text and never starts the octaves.
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        { return isRequest(m, 0x44, 0) ? std::vector<Message>{peer->acknowledgement(0x26)} : answer; });
    EXPECT_EQ(run(process), 3);
    EXPECT_EQ(process.getMessageText(), "Timeout.");
    EXPECT_EQ(countRequests(0x44), 1);
    EXPECT_EQ(countRequests(0x45), 0);
}

TEST_F(WriteLibraryProcessTest, SilenceOnTheGlobalReadWritesNothingFurther)
{
    // No answer to the global read ends the run with result 3 after all 200 programs, before any
    // global write or tuning.
    peer->setScript([&](const Message& m, int, std::vector<Message> answer)
                    { return isRequest(m, 0x0E, 0) ? std::vector<Message>{} : answer; });
    EXPECT_EQ(run(process), 3);
    EXPECT_EQ(countRequests(0x4C), 200);
    EXPECT_EQ(countRequests(0x0E), 1);
    EXPECT_EQ(countRequests(0x51), 0);
    EXPECT_EQ(countRequests(0x44), 0);
}

TEST_F(WriteLibraryProcessTest, CancelInTheProgramPhaseStillReadsTheGlobalDataOnce)
{
    // The exit request comes while program 20 is being answered, and that answer is still
    // returned. The run then ends with result 1 after 21 program writes, yet the one global read
    // has still been sent: 22 requests in all.
    peer->setScript(
        [&](const Message& m, int, std::vector<Message> answer)
        {
            if (isRequest(m, 0x4C, 20))
                thread->signalThreadShouldExit();
            return answer;
        });
    EXPECT_EQ(run(process), 1);
    EXPECT_EQ(process.getMessageText(), "Canceled.");
    EXPECT_EQ(countRequests(0x4C), 21);
    EXPECT_EQ(countRequests(0x0E), 1);
    EXPECT_EQ(requestsAfterInquiry().size(), 22u);
}
