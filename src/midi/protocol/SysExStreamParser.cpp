/*
 * Cuts the stream byte by byte, keeping its state between feeds. Inside a message, data bytes and
 * 0xF7 raise length and are kept while the buffer is under the limit; 0xF7 hands the message on as
 * complete. Outside a message, only 0xF0 opens one and every other byte counts as stray. The
 * buffer is reused, so a Message's bytes last only until the next message starts.
 */
#include "midi/protocol/SysExStreamParser.h"

namespace midi
{

SysExStreamParser::SysExStreamParser(size_t longestKept) : limit(longestKept)
{
    buffer.reserve(limit);
}

void SysExStreamParser::start()
{
    buffer.clear();
    if (limit > 0)
        buffer.push_back(0xF0);
    length = 1;
    inside = true;
}

void SysExStreamParser::cut(bool complete, const Consumer& consumer)
{
    inside = false;
    consumer(Message{buffer.data(), buffer.size(), length, complete});
}

void SysExStreamParser::feed(const std::uint8_t* data, size_t size, const Consumer& consumer)
{
    for (size_t i = 0; i < size; ++i)
    {
        const auto byte = data[i];
        if (inside && byte >= 0xF8)
            continue;
        if (inside && (byte < 0x80 || byte == 0xF7))
        {
            ++length;
            if (buffer.size() < limit)
                buffer.push_back(byte);
            if (byte == 0xF7)
                cut(true, consumer);
            continue;
        }
        // Any other status byte cuts an open message short, then starts the next one or stands outside.
        if (inside)
            cut(false, consumer);
        if (byte == 0xF0)
            start();
        else
            ++strayBytes;
    }
}

void SysExStreamParser::finish(const Consumer& consumer)
{
    if (inside)
        cut(false, consumer);
}

} // namespace midi
