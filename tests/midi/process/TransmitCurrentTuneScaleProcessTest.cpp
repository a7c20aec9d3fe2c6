/*
 * Sends the current x58147 scale, octave and program through their transmit-current processes.
 * Each must leave as a single message after the inquiry, and the peer's current copy must
 * afterwards equal the source.
 */
#include "midi/process/TransmitCurrentTuneScaleProcess.h"
#include "midi/DeviceProcessFixture.h"
#include "midi/process/TransmitCurrentProgramProcess.h"
#include "midi/process/TransmitCurrentTuneOctProcess.h"

using TransmitCurrentTuneScaleProcessTest = test_support::DeviceProcessFixture;

TEST_F(TransmitCurrentTuneScaleProcessTest, SendsTheCurrentDumpsWithIndex7F)
{
    x58147_data::TuneScaleData scale;
    // A non-default entry, so the comparison with the peer sees transmitted data.
    scale.setCentL(127, 99);
    x58147_midi::TransmitCurrentTuneScaleProcess scaleProcess(scale);
    ASSERT_EQ(run(scaleProcess), 0);
    auto requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    // The 393-byte message holds the 384 scale bytes; the octave message below is 45 bytes for 36,
    // with the index 0x7F at byte 7 in both.
    EXPECT_EQ(requests[0].size(), 393u);
    EXPECT_EQ(requests[0][6], 0x44);
    EXPECT_EQ(requests[0][7], 0x7F);
    EXPECT_EQ(0, std::memcmp(peer->currentScale.data(), scale.getBytes(), 384));

    peer->clearReceived();
    x58147_data::TuneOctData octave;
    octave.setNote(0, 0x7F);
    x58147_midi::TransmitCurrentTuneOctProcess octaveProcess(octave);
    ASSERT_EQ(run(octaveProcess), 0);
    requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size(), 45u);
    EXPECT_EQ(requests[0][7], 0x7F);
    EXPECT_EQ(peer->currentOctave[0], 0x7F);

    peer->clearReceived();
    x58147_data::ProgramData program;
    program.setProgramName("Current");
    x58147_midi::TransmitCurrentProgramProcess programProcess(program);
    ASSERT_EQ(run(programProcess), 0);
    requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 1u);
    // The program goes out as 520 bytes for its 448 data bytes, and the peer's stored copy must
    // equal them.
    EXPECT_EQ(requests[0].size(), 520u);
    EXPECT_EQ(0, std::memcmp(peer->currentProgram.data(), program.getBytes(), 448));
}
