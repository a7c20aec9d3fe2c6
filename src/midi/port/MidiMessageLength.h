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

} // namespace midi
