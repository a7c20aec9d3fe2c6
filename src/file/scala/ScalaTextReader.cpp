/*
 * Walks a byte buffer held by reference, so the MemoryBlock must outlive the reader, and the
 * position only moves forward. peek skips bytes of 0x80 and above and reports endOfText both at
 * the real end and at a zero byte. next consumes what peek saw, and finishLine and readLineNumber
 * are built on those two.
 */
#include "file/scala/ScalaTextReader.h"

#include <algorithm>

namespace file
{

ScalaTextReader::ScalaTextReader(const juce::MemoryBlock& textToRead) : text(textToRead) {}

int ScalaTextReader::peek()
{
    const auto* bytes = static_cast<const juce::uint8*>(text.getData());
    while (position < text.getSize() && bytes[position] >= 0x80)
        ++position;
    // A zero byte is never consumed, so every later call also sees endOfText.
    if (position >= text.getSize() || bytes[position] == 0)
        return endOfText;
    return bytes[position];
}

int ScalaTextReader::next()
{
    const int byte = peek();
    if (byte != endOfText)
        ++position;
    return byte;
}

void ScalaTextReader::finishLine(int byte)
{
    for (;;)
    {
        if (byte == '\n' || byte == endOfText)
            return;
        if (byte == '\r')
        {
            // The LF of a CR LF is taken only after peek confirms it, so a lone CR never eats the
            // first byte of the next line.
            if (peek() == '\n')
                ++position;
            return;
        }
        byte = next();
    }
}

bool ScalaTextReader::readLineNumber(int& value, bool minusMakesNegative)
{
    int number = 0;
    bool hasDigits = false;
    bool negative = false;
    for (;;)
    {
        const int byte = next();
        if (byte == endOfText)
            return false;
        if (byte == ' ')
            continue;
        if (byte >= '0' && byte <= '9')
        {
            // Clamped, so a field like 999999999 stops at 100000000 instead of overflowing.
            number = std::min(number * 10 + (byte - '0'), numberCeiling);
            hasDigits = true;
            continue;
        }
        if (minusMakesNegative && byte == '-')
        {
            negative = true;
            continue;
        }
        // A line without digits is skipped whole, so blank and comment lines before a field are
        // passed over. "12 notes" gives 12, because the "n" finishes the line after the digits.
        finishLine(byte);
        if (hasDigits)
        {
            value = negative ? -number : number;
            return true;
        }
    }
}

} // namespace file
