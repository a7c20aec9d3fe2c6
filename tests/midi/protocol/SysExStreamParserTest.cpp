#include "midi/protocol/SysExStreamParser.h"

#include <gtest/gtest.h>

using midi::SysExStreamParser;

namespace
{

using Stream = std::vector<uint8_t>;

constexpr size_t longest = 522;
constexpr size_t sixteenMebibytes = 16 * 1024 * 1024;

struct Cut
{
    Stream kept;
    size_t length;
    bool complete;
    bool operator==(const Cut&) const = default;
};

// What the parser gives for the bytes fed in pieces of the given size.
std::vector<Cut> cuts(const Stream& stream, size_t pieceSize, size_t& stray)
{
    SysExStreamParser parser(longest);
    std::vector<Cut> result;
    const auto keep = [&result](const SysExStreamParser::Message& message)
    {
        result.push_back(
            {Stream(message.bytes, message.bytes + message.kept), message.length, message.complete});
    };
    for (size_t start = 0; start < stream.size(); start += pieceSize)
        parser.feed(stream.data() + start, std::min(pieceSize, stream.size() - start), keep);
    parser.finish(keep);
    stray = parser.getStrayBytes();
    return result;
}

} // namespace

// A message may be cut anywhere by the pieces a file is read in; what the parser gives does not change.
TEST(SysExStreamParserTest, PiecesOfAnySizeGiveTheSameMessages)
{
    Stream stream = {0x90, 0x40, 0xF0, 0x42, 0xF8, 0x30, 0xF7, 0xFE, 0xF0, 0x01, 0x02,
                     0x80, 0x00, 0xF0, 0xF0, 0x7F, 0xF7, 0xF0, 0xF7, 0xF0, 0x11};
    Stream longMessage(longest + 40, 0x55);
    longMessage.front() = 0xF0;
    longMessage.back() = 0xF7;
    stream.insert(stream.end(), longMessage.begin(), longMessage.end());

    size_t stray = 0;
    const auto whole = cuts(stream, stream.size(), stray);
    const std::vector<Cut> expected = {
        {{0xF0, 0x42, 0x30, 0xF7}, 4, true},
        {{0xF0, 0x01, 0x02}, 3, false},
        {{0xF0}, 1, false},
        {{0xF0, 0x7F, 0xF7}, 3, true},
        {{0xF0, 0xF7}, 2, true},
        {{0xF0, 0x11}, 2, false},
        {Stream(longMessage.begin(), longMessage.begin() + longest), longest + 40, true},
    };
    EXPECT_EQ(whole, expected);
    // The note's two bytes, the active sensing between messages, and the 0x80 0x00 that cut a message.
    EXPECT_EQ(stray, 5u);
    for (const size_t pieceSize : {1, 2, 3, 7, 64})
    {
        size_t strayInPieces = 0;
        EXPECT_EQ(cuts(stream, pieceSize, strayInPieces), expected) << pieceSize;
        EXPECT_EQ(strayInPieces, stray) << pieceSize;
    }
}

// A hostile file of 16 MiB costs the parser one buffer of the longest message it keeps:
// each message is handed on and forgotten, and an endless one is measured, not kept.
TEST(SysExStreamParserTest, HostileStreamsAreParsedInBoundedMemory)
{
    struct Case
    {
        const char* name;
        Stream pattern;
        size_t messages, complete, longestLength;
    };
    const Case cases[] = {
        {"start bytes", {0xF0}, sixteenMebibytes, 0, 1},
        {"empty messages", {0xF0, 0xF7}, sixteenMebibytes / 2, sixteenMebibytes / 2, 2},
        {"one endless message", {0x00}, 1, 0, sixteenMebibytes},
    };
    constexpr size_t pieceSize = 64 * 1024;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Stream piece(pieceSize);
        for (size_t i = 0; i < pieceSize; ++i)
            piece[i] = c.pattern[i % c.pattern.size()];
        Stream first = piece;
        first[0] = 0xF0;

        SysExStreamParser parser(longest);
        size_t messages = 0, complete = 0, longestLength = 0, mostKept = 0;
        const auto count = [&](const SysExStreamParser::Message& message)
        {
            ++messages;
            complete += message.complete ? 1 : 0;
            longestLength = std::max(longestLength, message.length);
            mostKept = std::max(mostKept, message.kept);
        };
        size_t mostHeld = 0;
        for (size_t fed = 0; fed < sixteenMebibytes; fed += pieceSize)
        {
            const auto& bytes = fed == 0 ? first : piece;
            parser.feed(bytes.data(), bytes.size(), count);
            mostHeld = std::max(mostHeld, parser.getHeldBytes());
        }
        parser.finish(count);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(complete, c.complete);
        EXPECT_EQ(longestLength, c.longestLength);
        EXPECT_LE(mostKept, longest);
        EXPECT_LE(mostHeld, longest);
        EXPECT_EQ(parser.getStrayBytes(), 0u);
    }
}
