/*
 * Runs the x58147 single-tuning processes against the socket peer. Receiving scale 4 and sending
 * octave 2 must each succeed with one request and bytes equal to the peer's. When the peer answers
 * only the inquiry, both the octave receive and the scale send must end with result 3 after a
 * single request, never retried.
 */
#include "midi/process/ReceiveTuneScaleProcess.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/process/ReceiveTuneOctProcess.h"
#include "midi/process/TransmitTuneOctProcess.h"
#include "midi/process/TransmitTuneScaleProcess.h"

using Message = test_support::SocketSelvarinePeer::Message;

using ReceiveTuneScaleProcessTest = test_support::DeviceProcessFixture;

TEST_F(ReceiveTuneScaleProcessTest, SingleTuningsGoBothWaysWithoutRetries)
{
    x58147_data::TuneScaleData scale;
    x58147_midi::ReceiveTuneScaleProcess receiveScale(4, scale);
    ASSERT_EQ(run(receiveScale), 0);
    EXPECT_TRUE(isRequest(requestsAfterInquiry().at(0), 0x14, 4));
    EXPECT_EQ(0, std::memcmp(scale.getBytes(), peer->scales[4].data(), 384));

    x58147_data::TuneOctData octave;
    // A non-default value, so the peer's copy reflects the data sent.
    octave.setCentL(3, 77);
    x58147_midi::TransmitTuneOctProcess writeOctave(2, octave);
    ASSERT_EQ(run(writeOctave), 0);
    EXPECT_EQ(0, std::memcmp(octave.getBytes(), peer->octaves[2].data(), 36));

    peer->clearReceived();
    peer->setScript([](const Message&, int number, std::vector<Message> answer)
                    { return number == 1 ? answer : std::vector<Message>{}; });
    x58147_data::TuneOctData untouched;
    x58147_midi::ReceiveTuneOctProcess receiveOctave(1, untouched);
    EXPECT_EQ(run(receiveOctave), 3);
    EXPECT_EQ(requestsAfterInquiry().size(), 1u);
    // The failed receive must leave the destination byte-equal to a fresh TuneOctData.
    EXPECT_EQ(0, std::memcmp(untouched.getBytes(), x58147_data::TuneOctData().getBytes(), 36));

    peer->clearReceived();
    x58147_midi::TransmitTuneScaleProcess writeScale(0, scale);
    EXPECT_EQ(run(writeScale), 3);
    EXPECT_EQ(requestsAfterInquiry().size(), 1u);
}
