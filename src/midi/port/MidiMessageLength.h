#pragma once

#include <cstdint>

namespace midi
{

// Bytes of a message by its status byte (running status is not used).
inline int messageLengthForStatus(uint8_t status)
{
    if ((status >= 0xC0 && status <= 0xDF) || status == 0xF1 || status == 0xF3)
        return 2;
    if (status >= 0xF6)
        return 1;
    return 3;
}

// The system real-time range: one-byte messages that may appear between any two bytes of another message.
inline bool isRealTimeByte(uint8_t byte)
{
    return byte >= 0xF8;
}

} // namespace midi
