/*
 * Assembles the synthesizer's System Exclusive messages in one reused buffer: beginMessage writes
 * the seven-byte header with channel, family code and function, each builder appends an index,
 * program number or payload, and finish adds 0xF7. Program and global payloads are 7-bit packed;
 * tuning payloads only have bit 7 cleared. Every returned reference points at that same buffer, so
 * the next builder call on this generator overwrites it; send or copy a message before building
 * another.
 */
#include "midi/protocol/SysExGenerator.h"

#include <algorithm>

namespace midi
{

// The channel keeps its low four bits and each family byte seven bits, so no header byte after
// 0xF0 exceeds 0x7F.
SysExGenerator::SysExGenerator(int channelToUse, int familyCode)
    : channel(channelToUse & 0x0F), familyHigh(static_cast<uint8_t>((familyCode >> 8) & 0x7F)),
      familyLow(static_cast<uint8_t>(familyCode & 0x7F))
{
}

// The universal device inquiry is addressed to all devices and carries no channel or family code.
const std::vector<uint8_t>& SysExGenerator::makeDeviceInquiryRequest()
{
    message = {0xF0,
               universalSysEx::nonRealtime,
               universalSysEx::allDevices,
               universalSysEx::generalInformation,
               universalSysEx::identityRequest,
               0xF7};
    return message;
}

const std::vector<uint8_t>& SysExGenerator::makeGlobalDataDumpRequest()
{
    beginMessage(SysExFunction::globalDataDumpRequest);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeCurrentProgramDumpRequest()
{
    beginMessage(SysExFunction::currentProgramDumpRequest);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeScaleTuningDumpRequest(int index)
{
    beginMessage(SysExFunction::scaleTuningDumpRequest);
    message.push_back(static_cast<uint8_t>(index & 0x7F));
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeOctaveTuningDumpRequest(int index)
{
    beginMessage(SysExFunction::octaveTuningDumpRequest);
    message.push_back(static_cast<uint8_t>(index & 0x7F));
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeProgramDumpRequest(int programNumber)
{
    beginMessage(SysExFunction::programDumpRequest);
    message.push_back(static_cast<uint8_t>(programNumber & 0x7F));
    // Two seven-bit bytes, low first: program 200 becomes 0x48, 0x01.
    message.push_back(static_cast<uint8_t>((programNumber >> 7) & 0x7F));
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeCurrentProgramDump(const uint8_t* program)
{
    beginMessage(SysExFunction::currentProgramDump);
    appendPacked(program, programSize);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeProgramDump(const uint8_t* program, int programNumber)
{
    beginMessage(SysExFunction::programDump);
    message.push_back(static_cast<uint8_t>(programNumber & 0x7F));
    message.push_back(static_cast<uint8_t>((programNumber >> 7) & 0x7F));
    appendPacked(program, programSize);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeScaleTuningDump(const uint8_t* scale, int index)
{
    beginMessage(SysExFunction::scaleTuningDump);
    message.push_back(static_cast<uint8_t>(index & 0x7F));
    // Tuning bytes go out masked, so any bit 7 they hold is dropped rather than carried.
    appendMasked(scale, scaleSize);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeOctaveTuningDump(const uint8_t* octave, int index)
{
    beginMessage(SysExFunction::octaveTuningDump);
    message.push_back(static_cast<uint8_t>(index & 0x7F));
    appendMasked(octave, octaveSize);
    return finish();
}

const std::vector<uint8_t>& SysExGenerator::makeGlobalDataDump(const uint8_t* global, size_t size)
{
    beginMessage(SysExFunction::globalDataDump);
    appendPacked(global, size);
    return finish();
}

size_t SysExGenerator::packedSize(size_t size)
{
    // Eight bytes per full group of seven, plus a top-bit byte and the rest for a partial group:
    // 448 bytes give 512, and 96 give 104 + 6 = 110.
    return (size / 7) * 8 + (size % 7 != 0 ? size % 7 + 1 : 0);
}

std::vector<uint8_t> SysExGenerator::pack(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> packed;
    packed.reserve(packedSize(size));
    for (size_t start = 0; start < size; start += 7)
    {
        const auto count = std::min<size_t>(7, size - start);
        uint8_t topBits = 0;
        for (size_t j = 0; j < count; ++j)
            topBits = static_cast<uint8_t>(topBits | (((data[start + j] >> 7) & 1) << j));
        packed.push_back(topBits);
        for (size_t j = 0; j < count; ++j)
            packed.push_back(static_cast<uint8_t>(data[start + j] & 0x7F));
    }
    return packed;
}

std::vector<uint8_t> SysExGenerator::unpack(const uint8_t* packed, size_t size)
{
    std::vector<uint8_t> data(size);
    for (size_t start = 0; start < size; start += 7)
    {
        const auto count = std::min<size_t>(7, size - start);
        // Reads the group's top-bit byte, then its data bytes; a short last group consumes only
        // count + 1 bytes.
        const unsigned topBits = *packed++;
        for (size_t j = 0; j < count; ++j)
            data[start + j] = static_cast<uint8_t>((packed[j] & 0x7Fu) | (((topBits >> j) & 1u) << 7));
        packed += count;
    }
    return data;
}

void SysExGenerator::beginMessage(SysExFunction function)
{
    message = {0xF0,      manufacturerId,        static_cast<uint8_t>(0x30 | channel), 0x00, familyHigh,
               familyLow, functionByte(function)};
}

void SysExGenerator::appendMasked(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        message.push_back(static_cast<uint8_t>(data[i] & 0x7F));
}

void SysExGenerator::appendPacked(const uint8_t* data, size_t size)
{
    const auto packed = pack(data, size);
    message.insert(message.end(), packed.begin(), packed.end());
}

const std::vector<uint8_t>& SysExGenerator::finish()
{
    message.push_back(0xF7);
    return message;
}

} // namespace midi
