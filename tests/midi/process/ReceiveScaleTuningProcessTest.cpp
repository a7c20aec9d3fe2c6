/*
 * Runs the single-tuning processes against the socket peer. Receiving scale 4 and sending octave 2
 * must each succeed with one request and matching bytes. A peer that answers only the inquiry must
 * make an octave receive and a scale send each end with result 3 after exactly one request, with
 * no retry.
 */
#include "midi/process/ReceiveScaleTuningProcess.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/process/ReceiveOctaveTuningProcess.h"
#include "midi/process/TransmitOctaveTuningProcess.h"
#include "midi/process/TransmitScaleTuningProcess.h"

using Message = test_support::SocketSelvarinePeer::Message;

using ReceiveScaleTuningProcessTest = test_support::DeviceProcessFixture;

TEST_F(ReceiveScaleTuningProcessTest, SingleTuningsGoBothWaysWithoutRetries)
{
    data::ScaleTuningData scale;
    midi::ReceiveScaleTuningProcess receiveScale(4, scale);
    ASSERT_EQ(run(receiveScale), 0);
    EXPECT_TRUE(isRequest(requestsAfterInquiry().at(0), 0x14, 4));
    EXPECT_EQ(0, std::memcmp(scale.getBytes(), peer->scales[4].data(), 384));

    data::OctaveTuningData octave;
    // A non-default value, so the peer's copy shows the data that was sent.
    octave.setCentL(3, 77);
    midi::TransmitOctaveTuningProcess writeOctave(2, octave);
    ASSERT_EQ(run(writeOctave), 0);
    EXPECT_EQ(0, std::memcmp(octave.getBytes(), peer->octaves[2].data(), 36));

    peer->clearReceived();
    peer->setScript([](const Message&, int number, std::vector<Message> answer)
                    { return number == 1 ? answer : std::vector<Message>{}; });
    // The failed receive must leave the destination byte-equal to a fresh OctaveTuningData.
    data::OctaveTuningData untouched;
    midi::ReceiveOctaveTuningProcess receiveOctave(1, untouched);
    EXPECT_EQ(run(receiveOctave), 3);
    EXPECT_EQ(requestsAfterInquiry().size(), 1u);
    EXPECT_EQ(0, std::memcmp(untouched.getBytes(), data::OctaveTuningData().getBytes(), 36));

    peer->clearReceived();
    midi::TransmitScaleTuningProcess writeScale(0, scale);
    EXPECT_EQ(run(writeScale), 3);
    EXPECT_EQ(requestsAfterInquiry().size(), 1u);
}
