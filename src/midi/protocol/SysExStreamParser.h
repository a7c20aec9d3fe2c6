#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace midi
{

// Cuts a byte stream, as a .syx file holds it, into System Exclusive messages.
// Written for files of any origin rather than with the framework's message class,
// which would make messages of stray bytes and cut a message at a clock byte:
// real-time bytes (0xF8-0xFF) inside a message are dropped, bytes outside any
// message are counted and skipped, and a message that another status byte, a new
// 0xF0 or the end of the stream cuts short is passed on as incomplete.
//
// The stream is fed in pieces and each message is handed on as soon as it is cut,
// then forgotten: the parser holds one buffer of `longestKept` bytes whatever the
// stream holds, so a hostile file of millions of tiny or endless messages costs no
// more memory than a good one.
class SysExStreamParser
{
public:
    struct Message
    {
        // From 0xF0 on, at most longestKept bytes: a longer message is measured, not kept.
        const std::uint8_t* bytes = nullptr;
        size_t kept = 0;
        // The whole message (real-time bytes left out), the 0xF7 included when complete.
        size_t length = 0;
        bool complete = false;
    };

    using Consumer = std::function<void(const Message&)>;

    explicit SysExStreamParser(size_t longestKept);

    // Cuts the bytes, which go on from those fed before, handing each message cut to the consumer.
    void feed(const std::uint8_t* data, size_t size, const Consumer& consumer);
    // The end of the stream: a message still open is handed on as incomplete.
    void finish(const Consumer& consumer);

    // Bytes outside every message, real-time bytes between messages included.
    size_t getStrayBytes() const { return strayBytes; }
    // The memory the parser holds for messages: its one buffer.
    size_t getHeldBytes() const { return buffer.capacity(); }

private:
    void start();
    void cut(bool complete, const Consumer& consumer);

    const size_t limit;
    std::vector<std::uint8_t> buffer;
    size_t length = 0;
    bool inside = false;
    size_t strayBytes = 0;
};

} // namespace midi
