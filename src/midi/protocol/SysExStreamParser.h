#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace midi
{

// Cuts a byte stream, as a .syx file holds it, into System Exclusive messages.
// Written for files of any origin rather than with the framework's message class,
// which would make messages of stray bytes and cut a message at a clock byte:
// real-time bytes (0xF8-0xFF) inside a message are dropped, bytes outside any
// message are counted and skipped, and a message that another status byte, a new
// 0xF0 or the end of the stream cuts short is kept as incomplete.
class SysExStreamParser
{
public:
    struct Message
    {
        // From 0xF0 to 0xF7 inclusive; an incomplete message lacks the 0xF7.
        std::vector<std::uint8_t> bytes;
        bool complete = false;
    };

    struct Result
    {
        std::vector<Message> messages;
        // Bytes outside every message, real-time bytes between messages included.
        size_t strayBytes = 0;
    };

    static Result split(const std::uint8_t* data, size_t size);
};

} // namespace midi
