#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace test_support
{

// Gathers whole System Exclusive messages from the bytes the host sends, a piece at a time:
// data bytes between 0xF0 and 0xF7; any other status byte but a real-time one drops the message.
class SysExMessageReader
{
public:
    template <typename Handler> void feed(const uint8_t* bytes, size_t count, Handler&& handle)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const auto byte = bytes[i];
            if (byte == 0xF0)
            {
                incoming = {byte};
                inMessage = true;
            }
            else if (inMessage && byte < 0x80)
                incoming.push_back(byte);
            else if (inMessage && byte == 0xF7)
            {
                incoming.push_back(byte);
                inMessage = false;
                handle(incoming);
            }
            else if (byte >= 0x80 && byte < 0xF8)
                inMessage = false;
        }
    }

private:
    std::vector<uint8_t> incoming;
    bool inMessage = false;
};

} // namespace test_support
