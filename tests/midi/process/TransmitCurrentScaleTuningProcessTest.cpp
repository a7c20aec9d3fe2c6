/*
 * Sends the current scale, octave and program through their transmit-current processes. Each must
 * go out as exactly one message after the inquiry, and the peer's current copy must then match the
 * source data.
 */
#include "midi/process/TransmitCurrentScaleTuningProcess.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/process/TransmitCurrentOctaveTuningProcess.h"
#include "midi/process/TransmitCurrentProgramProcess.h"

using TransmitCurrentScaleTuningProcessTest = test_support::DeviceProcessFixture;

TEST_F(TransmitCurrentScaleTuningProcessTest, SendsTheCurrentDumpsWithIndex7F)
{
    data::ScaleTuningData scale;
    // A non-default entry, so the comparison with the peer sees sent data.
    scale.setCentL(127, 99);
    midi::TransmitCurrentScaleTuningProcess scaleProcess(scale);
    ASSERT_EQ(run(scaleProcess), 0);
    auto requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    // The 393-byte message carries the 384 scale bytes; the octave message below is 45 bytes for
    // 36, and in both, byte 7 holds the index 0x7F.
    EXPECT_EQ(requests[0].size(), 393u);
    EXPECT_EQ(requests[0][6], 0x44);
    EXPECT_EQ(requests[0][7], 0x7F);
    EXPECT_EQ(0, std::memcmp(peer->currentScale.data(), scale.getBytes(), 384));

    peer->clearReceived();
    data::OctaveTuningData octave;
    octave.setNote(0, 0x7F);
    midi::TransmitCurrentOctaveTuningProcess octaveProcess(octave);
    ASSERT_EQ(run(octaveProcess), 0);
    requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size(), 45u);
    EXPECT_EQ(requests[0][7], 0x7F);
    EXPECT_EQ(peer->currentOctave[0], 0x7F);

    peer->clearReceived();
    data::ProgramData program;
    program.setProgramName("Current");
    midi::TransmitCurrentProgramProcess programProcess(program);
    ASSERT_EQ(run(programProcess), 0);
    requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    // The program message is 520 bytes for 448 data bytes, and the peer's stored copy must equal
    // them.
    EXPECT_EQ(requests[0].size(), 520u);
    EXPECT_EQ(0, std::memcmp(peer->currentProgram.data(), program.getBytes(), 448));
}
