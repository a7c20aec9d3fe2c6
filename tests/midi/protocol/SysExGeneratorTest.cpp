/*
 * Checks the generator's 7-bit packing and the exact bytes of each request and dump it builds
 * against headers put together by a local helper. Packing is tested on fixed groups first, then
 * round-tripped through unpack on random blocks of awkward sizes. The builder tests then find the
 * packed payload inside each dump by its offset and unpack it again, so a wrong length or offset
 * shows up as a mismatch.
 */
#include "midi/protocol/SysExGenerator.h"

#include <gtest/gtest.h>
#include <random>

using midi::SysExGenerator;

namespace
{
constexpr int family = 0x012C;

// Builds the seven bytes each maker message starts with: the channel is ORed into 0x30 in the
// third byte and the function code comes last, so a request is this plus its arguments and 0xF7.
std::vector<uint8_t> header(int channel, uint8_t function)
{
    return {0xF0, 0x42, static_cast<uint8_t>(0x30 | channel), 0x00, 0x01, 0x2C, function};
}
} // namespace

TEST(SysExGeneratorTest, PacksTopBitsIntoGroupHeaders)
{
    std::vector<uint8_t> program(448, 0);
    // Only the first byte has its top bit set, so only bit 0 of the first group's header byte may
    // be 1 and the other seven bytes of that group stay 0.
    program[0] = 0x80;
    const auto packed = SysExGenerator::pack(program.data(), program.size());
    // 448 bytes make 64 groups of seven, each gaining one header byte: 64 × 8 = 512.
    ASSERT_EQ(packed.size(), 512u);
    EXPECT_EQ(packed[0], 0x01);
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(packed[static_cast<size_t>(i)], 0x00);

    // In this partial group of five, bytes 0, 2 and 4 have the top bit set, so the header is
    // 0b10101 = 0x15 and each data byte keeps only its low seven bits.
    const std::vector<uint8_t> group = {0xFF, 0x01, 0x82, 0x7F, 0x80};
    EXPECT_EQ(SysExGenerator::pack(group.data(), group.size()),
              (std::vector<uint8_t>{0x15, 0x7F, 0x01, 0x02, 0x7F, 0x00}));
}

TEST(SysExGeneratorTest, UnpackRestoresRandomBlocks)
{
    std::mt19937 random(58147);
    // Sizes 1, 7, 8 and 13 cover a lone byte, one exact group, and a group followed by one or six
    // leftover bytes, so the trailing partial group is exercised.
    for (size_t size : {96u, 448u, 1u, 7u, 8u, 13u})
    {
        std::vector<uint8_t> block(size);
        for (auto& byte : block)
            byte = static_cast<uint8_t>(random());
        const auto packed = SysExGenerator::pack(block.data(), block.size());
        EXPECT_EQ(packed.size(), SysExGenerator::packedSize(size));
        // No packed byte may reach 0x80, because a set top bit would read as a status byte inside
        // a SysEx message.
        for (auto byte : packed)
            EXPECT_LT(byte, 0x80);
        EXPECT_EQ(SysExGenerator::unpack(packed.data(), size), block) << size;
    }
    // 96 bytes are 13 full groups (104 bytes) plus 5 leftover bytes that take 6, giving 110.
    EXPECT_EQ(SysExGenerator::packedSize(96), 110u);
    EXPECT_EQ(SysExGenerator::packedSize(448), 512u);
}

TEST(SysExGeneratorTest, BuildsRequestsByteForByte)
{
    SysExGenerator generator(3, family);
    EXPECT_EQ(generator.makeDeviceInquiryRequest(),
              (std::vector<uint8_t>{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));

    auto expected = header(3, 0x0E);
    expected.push_back(0xF7);
    EXPECT_EQ(generator.makeGlobalDataDumpRequest(), expected);

    expected = header(3, 0x10);
    expected.push_back(0xF7);
    EXPECT_EQ(generator.makeCurrentProgramDumpRequest(), expected);

    expected = header(3, 0x14);
    expected.insert(expected.end(), {0x05, 0xF7});
    EXPECT_EQ(generator.makeScaleTuningDumpRequest(5), expected);

    expected = header(3, 0x15);
    expected.insert(expected.end(), {0x02, 0xF7});
    EXPECT_EQ(generator.makeOctaveTuningDumpRequest(2), expected);

    expected = header(3, 0x1C);
    // The program number goes low seven bits first, then the rest: 199 = 0x47 + 1 × 128.
    expected.insert(expected.end(), {0x47, 0x01, 0xF7});
    EXPECT_EQ(generator.makeProgramDumpRequest(199), expected);
    // getMessage gives back the last message built, here the program dump request.
    EXPECT_EQ(generator.getMessage(), expected);
}

TEST(SysExGeneratorTest, BuildsDumpsWithTheirLengths)
{
    SysExGenerator generator(0, family);
    std::vector<uint8_t> program(448);
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = static_cast<uint8_t>(i * 7);

    const auto dump = generator.makeProgramDump(program.data(), 130);
    // 7 header bytes + 2 program-number bytes + 512 packed bytes + 0xF7 = 522.
    ASSERT_EQ(dump.size(), 522u);
    EXPECT_EQ(std::vector<uint8_t>(dump.begin(), dump.begin() + 7), header(0, 0x4C));
    EXPECT_EQ(dump[7], 130 & 0x7F);
    EXPECT_EQ(dump[8], 1);
    EXPECT_EQ(SysExGenerator::unpack(dump.data() + 9, 448), program);
    EXPECT_EQ(dump.back(), 0xF7);

    const auto current = generator.makeCurrentProgramDump(program.data());
    ASSERT_EQ(current.size(), 520u);
    EXPECT_EQ(current[6], 0x40);
    EXPECT_EQ(SysExGenerator::unpack(current.data() + 7, 448), program);

    std::vector<uint8_t> scale(384, 0xFF);
    const auto scaleDump = generator.makeScaleTuningDump(scale.data(), SysExGenerator::currentIndex);
    // 7 header bytes + 1 index byte + 384 unpacked tuning bytes + 0xF7 = 393; unlike program and
    // global data, tuning data is not packed.
    ASSERT_EQ(scaleDump.size(), 393u);
    EXPECT_EQ(scaleDump[6], 0x44);
    EXPECT_EQ(scaleDump[7], 0x7F);
    // The index comes out as 0x7F and each 0xFF data byte is cut to its low seven bits.
    EXPECT_EQ(scaleDump[8], 0x7F);
    EXPECT_EQ(scaleDump.back(), 0xF7);

    std::vector<uint8_t> octave(36, 0x81);
    const auto octaveDump = generator.makeOctaveTuningDump(octave.data(), 4);
    ASSERT_EQ(octaveDump.size(), 45u);
    EXPECT_EQ(octaveDump[6], 0x45);
    EXPECT_EQ(octaveDump[7], 4);
    // 0x81 cut to seven bits gives 0x01.
    EXPECT_EQ(octaveDump[8], 0x01);

    std::vector<uint8_t> global(96, 0x90);
    const auto globalDump = generator.makeGlobalDataDump(global.data(), global.size());
    // 96 bytes pack to 110, plus 7 header bytes and 0xF7.
    ASSERT_EQ(globalDump.size(), 118u);
    EXPECT_EQ(globalDump[6], 0x51);
    EXPECT_EQ(SysExGenerator::unpack(globalDump.data() + 7, 96), global);
}
