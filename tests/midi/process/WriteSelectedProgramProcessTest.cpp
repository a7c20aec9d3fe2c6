/*
 * Checks that WriteSelectedProgramProcess writes the listed programs in the list's order, not by
 * number, each as one program dump that leaves the peer holding the library's bytes.
 */
#include "midi/process/WriteSelectedProgramProcess.h"
#include "midi/DeviceProcessFixture.h"

using WriteSelectedProgramProcessTest = test_support::DeviceProcessFixture;

TEST_F(WriteSelectedProgramProcessTest, WritesInListOrder)
{
    data::LibraryData library;
    library.getProgram(5).setProgramName("Five");
    library.getProgram(2).setProgramName("Two");
    midi::WriteSelectedProgramProcess process({5, 2}, library);
    ASSERT_EQ(run(process), 0);

    const auto requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 2u);
    // 7 header bytes, 2 number bytes, the 448 program bytes packed into 512 and the end byte make
    // 522.
    EXPECT_EQ(requests[0].size(), 522u);
    EXPECT_TRUE(isRequest(requests[0], 0x4C, 5));
    EXPECT_TRUE(isRequest(requests[1], 0x4C, 2));
    EXPECT_EQ(0, std::memcmp(peer->programs[5].data(), library.getProgram(5).getBytes(), 448));
    EXPECT_EQ(0, std::memcmp(peer->programs[2].data(), library.getProgram(2).getBytes(), 448));
}
