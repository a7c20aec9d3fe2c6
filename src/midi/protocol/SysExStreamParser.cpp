#include "midi/protocol/SysExStreamParser.h"

namespace midi
{

SysExStreamParser::Result SysExStreamParser::split(const std::uint8_t* data, size_t size)
{
    Result result;
    Message current;
    bool inside = false;
    const auto cut = [&]
    {
        result.messages.push_back(std::move(current));
        current = {};
        inside = false;
    };

    for (size_t i = 0; i < size; ++i)
    {
        const auto byte = data[i];
        if (!inside)
        {
            if (byte == 0xF0)
            {
                current.bytes.push_back(byte);
                inside = true;
            }
            else
                ++result.strayBytes;
            continue;
        }
        if (byte < 0x80)
            current.bytes.push_back(byte);
        else if (byte >= 0xF8)
            continue;
        else if (byte == 0xF7)
        {
            current.bytes.push_back(byte);
            current.complete = true;
            cut();
        }
        else
        {
            cut();
            // The status byte that cut the message starts the next one or stands outside.
            --i;
        }
    }
    if (inside)
        cut();
    return result;
}

} // namespace midi
