#pragma once

#include "midi/protocol/SysExFunction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace midi
{

// Builds the System Exclusive messages sent to the synthesizer. Each builder
// replaces the owned buffer and returns it.
class SysExGenerator
{
public:
    static constexpr uint8_t manufacturerId = 0x42;
    static constexpr uint8_t currentIndex = 0x7F; // tuning index of the synthesizer's current tuning

    static constexpr size_t programSize = 448;
    static constexpr size_t scaleSize = 384;
    static constexpr size_t octaveSize = 36;
    static constexpr size_t globalSize = 96;
    // The eight favorites are global bytes 64-71; the rest belongs to the synthesizer.
    static constexpr size_t globalFavoritesOffset = 64;

    // Whole dump messages, 0xF0 to 0xF7.
    static constexpr size_t programDumpLength = 522;
    static constexpr size_t currentProgramDumpLength = 520;
    static constexpr size_t scaleDumpLength = 393;
    static constexpr size_t octaveDumpLength = 45;
    static constexpr size_t globalDumpLength = 118;

    SysExGenerator(int channel, int familyCode);
    virtual ~SysExGenerator() = default;

    const std::vector<uint8_t>& makeDeviceInquiryRequest();
    const std::vector<uint8_t>& makeGlobalDataDumpRequest();
    const std::vector<uint8_t>& makeCurrentProgramDumpRequest();
    const std::vector<uint8_t>& makeScaleTuningDumpRequest(int index);
    const std::vector<uint8_t>& makeOctaveTuningDumpRequest(int index);
    const std::vector<uint8_t>& makeProgramDumpRequest(int programNumber);

    const std::vector<uint8_t>& makeCurrentProgramDump(const uint8_t* program);
    const std::vector<uint8_t>& makeProgramDump(const uint8_t* program, int programNumber);
    const std::vector<uint8_t>& makeScaleTuningDump(const uint8_t* scale, int index);
    const std::vector<uint8_t>& makeOctaveTuningDump(const uint8_t* octave, int index);
    const std::vector<uint8_t>& makeGlobalDataDump(const uint8_t* global, size_t size);

    const std::vector<uint8_t>& getMessage() const { return message; }

    // 7-bit packing: every group of up to 7 bytes becomes a byte holding their
    // top bits followed by the bytes with bit 7 cleared.
    static size_t packedSize(size_t size);
    static std::vector<uint8_t> pack(const uint8_t* data, size_t size);
    // Unpacks exactly `size` bytes; the packed input must hold packedSize(size) bytes.
    static std::vector<uint8_t> unpack(const uint8_t* packed, size_t size);

private:
    void beginMessage(SysExFunction function);
    void appendMasked(const uint8_t* data, size_t size);
    void appendPacked(const uint8_t* data, size_t size);
    const std::vector<uint8_t>& finish();

    int channel;
    uint8_t familyHigh;
    uint8_t familyLow;
    std::vector<uint8_t> message;
};

} // namespace midi
