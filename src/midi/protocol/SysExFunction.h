#pragma once

#include <cstdint>

namespace midi
{

// The function code of a message of the synthesizer's own System Exclusive protocol: the byte
// after its six-byte header (0xF0, maker, 0x30 | channel, 0x00, family high, family low). The
// message builders, the reply analyzer, the .syx import and the virtual synthesizer all name
// the functions here, so that the protocol is written down once.
enum class SysExFunction : std::uint8_t
{
    // Requests to the synthesizer.
    globalDataDumpRequest = 0x0E,
    currentProgramDumpRequest = 0x10,
    scaleTuningDumpRequest = 0x14,
    octaveTuningDumpRequest = 0x15,
    programDumpRequest = 0x1C,
    // The synthesizer's answers to a dump sent to it.
    dataLoadCompleted = 0x23,
    dataLoadError = 0x24,
    dataFormatError = 0x26,
    // Dumps, in both directions.
    currentProgramDump = 0x40,
    scaleTuningDump = 0x44,
    octaveTuningDump = 0x45,
    programDump = 0x4C,
    globalDataDump = 0x51,
};

// The function as the byte it is on the wire.
constexpr std::uint8_t functionByte(SysExFunction function)
{
    return static_cast<std::uint8_t>(function);
}

// The device inquiry, a universal message that every MIDI device answers: its identity bytes.
namespace universalSysEx
{
constexpr std::uint8_t nonRealtime = 0x7E;
constexpr std::uint8_t realtime = 0x7F;
constexpr std::uint8_t allDevices = 0x7F;
constexpr std::uint8_t generalInformation = 0x06;
constexpr std::uint8_t identityRequest = 0x01;
constexpr std::uint8_t identityReply = 0x02;
} // namespace universalSysEx

} // namespace midi
