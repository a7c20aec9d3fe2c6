/*
 * Turns one raw System Exclusive message into an AnalyzedInformation: its kind, a program number
 * or tuning index, and for dumps the payload. Universal messages yield only a device inquiry
 * reply. The synthesizer's own messages must match the maker byte, a 0x3n channel byte and the
 * given family code before the function byte picks the kind. Dumps shorter than their fixed length
 * become broken dumps, and other rejections carry the reason they were not recognised. Program and
 * global payloads are unpacked from 7-bit groups; tuning payloads are only masked.
 */
#include "midi/protocol/MidiMessageAnalyzer.h"

#include "midi/protocol/SysExGenerator.h"

namespace midi
{

namespace
{

// Tuning dumps need only header, index byte and payload, so the closing 0xF7 may be missing: 8 +
// 384 = 392 and 8 + 36 = 44.
constexpr size_t scaleDumpMinimumLength = 392;
constexpr size_t octaveDumpMinimumLength = 44;
// Covers the six header bytes, the function byte and one more, so bytes[7] can be read unchecked
// below.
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
    using Why = AnalyzedInformation::Unrecognised;
    using Function = SysExFunction;
    if (bytes == nullptr || length < 2)
        return {};

    // A short program request from another device reads its missing number bytes as 0.
    const auto byteAt = [bytes, length](size_t index) -> int { return index < length ? bytes[index] : 0; };

    if (bytes[1] == universalSysEx::nonRealtime || bytes[1] == universalSysEx::realtime)
    {
        if (bytes[1] == universalSysEx::nonRealtime && length == inquiryReplyLength &&
            bytes[3] == universalSysEx::generalInformation && bytes[4] == universalSysEx::identityReply)
            return {Info::kindDeviceInquiryReply, 0, std::vector<uint8_t>(bytes, bytes + length)};
        return Info(Why::universal);
    }
    if (bytes[1] != SysExGenerator::manufacturerId)
        return Info(Why::otherMaker);

    if (length < makerMinimumLength)
        return Info(Why::shortHeader);
    // The family is compared as high byte shifted by 8 over low byte, as the generator writes it:
    // bytes 0x01, 0x51 give 0x0151.
    if ((bytes[2] & 0xF0) != 0x30 || (bytes[4] << 8 | bytes[5]) != familyCode)
        return Info(Why::otherDevice);

    // Bit 7 of the function byte is ignored.
    switch (static_cast<Function>(bytes[6] & 0x7F))
    {
    case Function::currentProgramDumpRequest:
        return {Info::kindCurrentProgramDumpRequest, 0};
    case Function::currentProgramDump:
        if (length < SysExGenerator::currentProgramDumpLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindCurrentProgramDump, 0,
                SysExGenerator::unpack(bytes + 7, SysExGenerator::programSize)};
    case Function::programDumpRequest:
        // Low seven bits come first: bytes 0x48, 0x01 give 1 << 7 | 72 = 200.
        return {Info::kindProgramDumpRequest, byteAt(8) << 7 | byteAt(7)};
    case Function::programDump:
        if (length < SysExGenerator::programDumpLength)
            return {Info::kindBrokenDump, 0};
        // The packed payload follows the two number bytes: 7 header bytes + 2 + 512 packed bytes +
        // 0xF7 make the required 522.
        return {Info::kindProgramDump, bytes[8] << 7 | bytes[7],
                SysExGenerator::unpack(bytes + 9, SysExGenerator::programSize)};
    case Function::globalDataDumpRequest:
        return {Info::kindGlobalDataDumpRequest, 0};
    case Function::globalDataDump:
        if (length < SysExGenerator::globalDumpLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindGlobalDataDump, 0, SysExGenerator::unpack(bytes + 7, SysExGenerator::globalSize)};
    case Function::scaleTuningDumpRequest:
        // Only indices 0-5 pass, so a request for the current tuning's index 0x7F is refused as
        // well.
        if (bytes[7] >= 6)
            return Info(Why::indexOutOfRange);
        return {Info::kindScaleTuningDumpRequest, bytes[7]};
    case Function::scaleTuningDump:
        if (length < scaleDumpMinimumLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindScaleTuningDump, bytes[7], masked(bytes + 8, SysExGenerator::scaleSize)};
    case Function::octaveTuningDumpRequest:
        if (bytes[7] >= 6)
            return Info(Why::indexOutOfRange);
        return {Info::kindOctaveTuningDumpRequest, bytes[7]};
    case Function::octaveTuningDump:
        if (length < octaveDumpMinimumLength)
            return {Info::kindBrokenDump, 0};
        return {Info::kindOctaveTuningDump, bytes[7], masked(bytes + 8, SysExGenerator::octaveSize)};
    case Function::dataFormatError:
        return {Info::kindDataFormatError, 0};
    case Function::dataLoadCompleted:
        return {Info::kindDataLoadCompleted, 0};
    case Function::dataLoadError:
        return {Info::kindDataLoadError, 0};
    }
    // Reached for any function byte the enum does not name.
    return Info(Why::unknownFunction);
}

} // namespace midi
