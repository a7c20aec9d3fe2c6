#pragma once

#include <cstddef>
#include <juce_core/juce_core.h>

namespace file
{

// Byte-wise reader shared by the Scala scale and keyboard map parsers.
// Bytes with the top bit set are invisible; a zero byte ends the text like
// its real end, so binary files never parse past it.
class ScalaTextReader
{
public:
    static constexpr int endOfText = -1;
    // Keeps accumulated numbers far from overflow; every field that large is refused later anyway.
    static constexpr int numberCeiling = 100000000;

    explicit ScalaTextReader(const juce::MemoryBlock& text);

    int next();

    // Finishes the line that `byte` (just read) belongs to, accepting LF, CR
    // and CR LF line ends; the following line is never consumed.
    void finishLine(int byte);

    // A whole number field of its own line: spaces are skipped, digits
    // accumulate, any other byte (or "!") finishes its line, and the number
    // is complete once a line ended after a digit. With `minusMakesNegative`
    // a "-" before the line ends negates it. Fails at the end of the text.
    bool readLineNumber(int& value, bool minusMakesNegative = false);

private:
    int peek();

    const juce::MemoryBlock& text;
    size_t position = 0;
};

} // namespace file
