#include "midi/protocol/MidiMessageAnalyzer.h"

#include "midi/protocol/SysExGenerator.h"

namespace midi
{

namespace
{

constexpr size_t scaleDumpMinimumLength = 392;
constexpr size_t octaveDumpMinimumLength = 44;
constexpr size_t makerMinimumLength = 8;
constexpr size_t inquiryReplyLength = 15;

std::vector<uint8_t> masked(const uint8_t* bytes, size_t size)
{
    std::vector<uint8_t> data(bytes, bytes + size);
    for (auto& byte : data)
        byte &= 0x7F;
    return data;
}

} // namespace

AnalyzedInformation MidiMessageAnalyzer::analyze(const uint8_t* bytes, size_t length, int familyCode) const
{
    using Info = AnalyzedInformation;
    if (bytes == nullptr || length < 2)
        return {};

    // A short program request from another device reads its missing number bytes as 0.
    const auto byteAt = [bytes, length](size_t index) -> int { return index < length ? bytes[index] : 0; };

    if (bytes[1] == 0x7E)
    {
        if (length == inquiryReplyLength && bytes[3] == 0x06 && bytes[4] == 0x02)
            return {Info::kindDeviceInquiryReply, 0, std::vector<uint8_t>(bytes, bytes + length)};
        return {};
    }
    if (bytes[1] != SysExGenerator::manufacturerId)
        return {};

    if (length < makerMinimumLength || (bytes[2] & 0xF0) != 0x30 || (bytes[4] << 8 | bytes[5]) != familyCode)
        return {};

    switch (bytes[6] & 0x7F)
    {
    case 0x10:
        return {Info::kindCurrentProgramDumpRequest, 0};
    case 0x40:
        if (length < SysExGenerator::currentProgramDumpLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindCurrentProgramDump, 0,
                SysExGenerator::unpack(bytes + 7, SysExGenerator::programSize)};
    case 0x1C:
        return {Info::kindProgramDumpRequest, byteAt(8) << 7 | byteAt(7)};
    case 0x4C:
        if (length < SysExGenerator::programDumpLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindProgramDump, bytes[8] << 7 | bytes[7],
                SysExGenerator::unpack(bytes + 9, SysExGenerator::programSize)};
    case 0x0E:
        return {Info::kindGlobalDataDumpRequest, 0};
    case 0x51:
        if (length < SysExGenerator::globalDumpLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindGlobalDataDump, 0, SysExGenerator::unpack(bytes + 7, SysExGenerator::globalSize)};
    case 0x14:
        if (bytes[7] >= 6)
            return {};
        return {Info::kindScaleTuningDumpRequest, bytes[7]};
    case 0x44:
        if (length < scaleDumpMinimumLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindScaleTuningDump, bytes[7], masked(bytes + 8, SysExGenerator::scaleSize)};
    case 0x15:
        if (bytes[7] >= 6)
            return {};
        return {Info::kindOctaveTuningDumpRequest, bytes[7]};
    case 0x45:
        if (length < octaveDumpMinimumLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindOctaveTuningDump, bytes[7], masked(bytes + 8, SysExGenerator::octaveSize)};
    case 0x26:
        return {Info::kindDataFormatError, 0};
    case 0x23:
        return {Info::kindDataLoadCompleted, 0};
    case 0x24:
        return {Info::kindDataLoadError, 0};
    default:
        return {};
    }
}

} // namespace midi
