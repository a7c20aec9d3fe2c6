/*
 * Feeds hand-built and SysExGenerator-built messages to MidiMessageAnalyzer and checks the kind,
 * value and data it reports. The first test walks every message kind, along with lengths and
 * header bytes one step off from valid, which must come back unknown or as a broken dump. The
 * second checks that packed dumps are unpacked to their 8-bit bytes and that tuning dumps are only
 * masked to 7 bits.
 */
#include "midi/protocol/MidiMessageAnalyzer.h"
#include "midi/protocol/SysExGenerator.h"

#include <gtest/gtest.h>

using midi::AnalyzedInformation;
using midi::MidiMessageAnalyzer;
using midi::SysExGenerator;

namespace
{
constexpr int family = 0x012C;

// A fresh analyzer per call with the same family, so cases share no state.
AnalyzedInformation analyze(const std::vector<uint8_t>& message)
{
    return MidiMessageAnalyzer().analyze(message.data(), message.size(), family);
}

// Builds a device message with the given byte 2, default 0x30, the function at byte 6 and any body
// before the end byte; makerMessage(0x23) is eight bytes.
std::vector<uint8_t> makerMessage(uint8_t function, std::vector<uint8_t> body = {},
                                  uint8_t channelByte = 0x30)
{
    std::vector<uint8_t> message = {0xF0, 0x42, channelByte, 0x00, 0x01, 0x2C, function};
    message.insert(message.end(), body.begin(), body.end());
    message.push_back(0xF7);
    return message;
}

// A valid reply is 15 bytes; resize drops the end byte for 14 and appends a second one for 16, so
// only the length differs.
std::vector<uint8_t> inquiryReply(size_t length)
{
    std::vector<uint8_t> reply = {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x42, 0x2C, 0x01,
                                  0x00, 0x00, 1,    2,    3,    4,    0xF7};
    reply.resize(length, 0xF7);
    return reply;
}

// Cuts a message to the length, dropping its tail along with the end byte.
std::vector<uint8_t> shortened(std::vector<uint8_t> message, size_t length)
{
    message.resize(length);
    return message;
}
} // namespace

TEST(MidiMessageAnalyzerTest, ClassifiesEveryMessageKind)
{
    SysExGenerator generator(5, family);
    // The fill values 0x81 and 0xC0 have the top bit set, so the packed dumps must carry high
    // bits.
    std::vector<uint8_t> program(448, 0x81), scale(384, 0x05), octave(36, 0x06), global(96, 0xC0);
    struct Case
    {
        const char* name;
        std::vector<uint8_t> message;
        int kind;
        int value;
        size_t dataSize;
    };
    // A current dump is 520 bytes and a program dump 522, and each is broken one byte short. A
    // scale dump of 393 still reads at 392 without its end byte but is broken at 391; an octave
    // dump of 45 is broken at 43. Tuning indices stop at 5, so requests for 6 are unknown. The
    // function's bit 7 is ignored, and byte 2 needs high nibble 3 with any low nibble.
    const Case cases[] = {
        {"inquiry reply", inquiryReply(15), AnalyzedInformation::kindDeviceInquiryReply, 0, 15},
        {"inquiry reply of 14", inquiryReply(14), AnalyzedInformation::kindUnknown, 0, 0},
        {"inquiry reply of 16", inquiryReply(16), AnalyzedInformation::kindUnknown, 0, 0},
        {"inquiry request", generator.makeDeviceInquiryRequest(), AnalyzedInformation::kindUnknown, 0, 0},
        {"current request", generator.makeCurrentProgramDumpRequest(),
         AnalyzedInformation::kindCurrentProgramDumpRequest, 0, 0},
        {"current dump", generator.makeCurrentProgramDump(program.data()),
         AnalyzedInformation::kindCurrentProgramDump, 0, 448},
        {"current dump of 519", shortened(generator.makeCurrentProgramDump(program.data()), 519),
         AnalyzedInformation::kindBrokenDump, 0, 0},
        {"program request", generator.makeProgramDumpRequest(150),
         AnalyzedInformation::kindProgramDumpRequest, 150, 0},
        {"program dump", generator.makeProgramDump(program.data(), 199), AnalyzedInformation::kindProgramDump,
         199, 448},
        {"program dump of 521", shortened(generator.makeProgramDump(program.data(), 3), 521),
         AnalyzedInformation::kindBrokenDump, 0, 0},
        {"global request", generator.makeGlobalDataDumpRequest(),
         AnalyzedInformation::kindGlobalDataDumpRequest, 0, 0},
        {"global dump", generator.makeGlobalDataDump(global.data(), 96),
         AnalyzedInformation::kindGlobalDataDump, 0, 96},
        {"global dump of 117", shortened(generator.makeGlobalDataDump(global.data(), 96), 117),
         AnalyzedInformation::kindBrokenDump, 0, 0},
        {"scale request", generator.makeScaleTuningDumpRequest(5),
         AnalyzedInformation::kindScaleTuningDumpRequest, 5, 0},
        {"scale request 6", generator.makeScaleTuningDumpRequest(6), AnalyzedInformation::kindUnknown, 0, 0},
        {"scale dump", generator.makeScaleTuningDump(scale.data(), 0x7F),
         AnalyzedInformation::kindScaleTuningDump, 0x7F, 384},
        {"scale dump without end", shortened(generator.makeScaleTuningDump(scale.data(), 2), 392),
         AnalyzedInformation::kindScaleTuningDump, 2, 384},
        {"scale dump of 391", shortened(generator.makeScaleTuningDump(scale.data(), 2), 391),
         AnalyzedInformation::kindBrokenDump, 0, 0},
        {"octave request", generator.makeOctaveTuningDumpRequest(0),
         AnalyzedInformation::kindOctaveTuningDumpRequest, 0, 0},
        {"octave request 6", generator.makeOctaveTuningDumpRequest(6), AnalyzedInformation::kindUnknown, 0,
         0},
        {"octave dump", generator.makeOctaveTuningDump(octave.data(), 3),
         AnalyzedInformation::kindOctaveTuningDump, 3, 36},
        {"octave dump of 43", shortened(generator.makeOctaveTuningDump(octave.data(), 3), 43),
         AnalyzedInformation::kindBrokenDump, 0, 0},
        {"format error", makerMessage(0x26), AnalyzedInformation::kindDataFormatError, 0, 0},
        {"load completed", makerMessage(0x23), AnalyzedInformation::kindDataLoadCompleted, 0, 0},
        {"load error", makerMessage(0x24), AnalyzedInformation::kindDataLoadError, 0, 0},
        {"function bit 7 ignored", makerMessage(0xA3), AnalyzedInformation::kindDataLoadCompleted, 0, 0},
        {"unknown function", makerMessage(0x33), AnalyzedInformation::kindUnknown, 0, 0},
        {"any channel nibble", makerMessage(0x23, {}, 0x35), AnalyzedInformation::kindDataLoadCompleted, 0,
         0},
        {"wrong high nibble", makerMessage(0x23, {}, 0x20), AnalyzedInformation::kindUnknown, 0, 0},
        {"short maker message",
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x2C, 0xF7},
         AnalyzedInformation::kindUnknown,
         0,
         0},
        {"other family",
         {0xF0, 0x42, 0x30, 0x00, 0x01, 0x2D, 0x23, 0xF7},
         AnalyzedInformation::kindUnknown,
         0,
         0},
        {"other maker",
         {0xF0, 0x41, 0x30, 0x00, 0x01, 0x2C, 0x23, 0xF7},
         AnalyzedInformation::kindUnknown,
         0,
         0},
        {"too short", {0xF0}, AnalyzedInformation::kindUnknown, 0, 0},
    };
    for (const auto& c : cases)
    {
        const auto info = analyze(c.message);
        EXPECT_EQ(info.kind, c.kind) << c.name;
        EXPECT_EQ(info.value, c.value) << c.name;
        EXPECT_EQ(info.data.size(), c.dataSize) << c.name;
    }
}

TEST(MidiMessageAnalyzerTest, DumpDataIsUnpackedOrMasked)
{
    SysExGenerator generator(0, family);
    std::vector<uint8_t> program(448);
    // 255 - i gives every byte value from 255 down to 0, so unpacking must restore each top bit.
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = static_cast<uint8_t>(255 - i);
    EXPECT_EQ(analyze(generator.makeProgramDump(program.data(), 57)).data, program);
    EXPECT_EQ(analyze(generator.makeCurrentProgramDump(program.data())).data, program);

    std::vector<uint8_t> global(96);
    // i * 3 + 128 wraps past 255, so the 96 bytes mix values with and without the top bit.
    for (size_t i = 0; i < global.size(); ++i)
        global[i] = static_cast<uint8_t>(i * 3 + 128);
    EXPECT_EQ(analyze(generator.makeGlobalDataDump(global.data(), 96)).data, global);

    auto scaleDump = generator.makeScaleTuningDump(std::vector<uint8_t>(384, 0x11).data(), 1);
    scaleDump[8] = 0xFF; // a stray top bit on the wire is dropped
    const auto scale = analyze(scaleDump);
    // Byte 8 is the first tuning byte, after 7 header bytes and the index at byte 7. data[0] is
    // that 0xFF masked to 0x7F, while the rest keep 0x11.
    EXPECT_EQ(scale.data[0], 0x7F);
    EXPECT_EQ(scale.data[383], 0x11);
}
