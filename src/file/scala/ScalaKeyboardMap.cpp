/*
 * Parses the text of a Scala keyboard map into a fixed array of degree numbers and a pitch offset.
 * ScalaTextReader reads the whole-number header lines, and two local readers handle the reference
 * frequency and the mapping entries. The fields are read in file order: map size, first note, last
 * note, middle note, reference note, reference frequency, formal octave degree, then one entry per
 * map key. parse wraps parseFields, resets the map on any failure, and records the file name only
 * after a full success.
 */
#include "file/scala/ScalaKeyboardMap.h"

#include "file/scala/ScalaTextReader.h"

#include <algorithm>
#include <cmath>

namespace file
{

namespace
{

// Reads a decimal number that may follow lines holding no digits. Spaces are skipped, a second dot
// fails, and any other byte ends the number once a digit has been seen. Before the first digit,
// such a byte is skipped and reading goes on. For example, "261.6256" gives whole 261 and fraction
// 0.6256.
bool readFrequency(ScalaTextReader& reader, float& frequency)
{
    bool hasDigits = false, dot = false;
    double whole = 0.0, fraction = 0.0, fractionScale = 1.0;
    for (;;)
    {
        const int byte = reader.next();
        if (byte == ScalaTextReader::endOfText)
            return false;
        if (byte == ' ')
            continue;
        if (byte == '.')
        {
            if (dot)
                return false;
            dot = true;
            continue;
        }
        if (byte >= '0' && byte <= '9')
        {
            if (dot)
                fraction += (byte - '0') * (fractionScale /= 10.0);
            else
                whole = whole * 10.0 + (byte - '0');
            hasDigits = true;
            continue;
        }
        // A comment is consumed to its line end, and the check below then ends the number if it
        // already has digits.
        if (byte == '!')
            reader.finishLine(byte);
        if (hasDigits)
        {
            frequency = static_cast<float>(whole + fraction);
            return true;
        }
    }
}

// One mapping entry; false when the entry has no digits (an unmapped "x" key or the end of the text).
bool readEntry(ScalaTextReader& reader, int& entry)
{
    int value = 0;
    bool hasDigits = false;
    for (;;)
    {
        const int byte = reader.next();
        if (byte == ScalaTextReader::endOfText)
            break;
        if (byte == ' ')
            continue;
        if (byte >= '0' && byte <= '9')
        {
            // The value is clamped at numberCeiling, so a long run of digits cannot overflow int.
            value = std::min(value * 10 + (byte - '0'), ScalaTextReader::numberCeiling);
            hasDigits = true;
            continue;
        }
        if (byte == 'x' || byte == 'X')
        {
            // The rest of the line is skipped, so nothing after the x is taken as the next entry.
            reader.finishLine(byte);
            break;
        }
        if (byte == '!')
            reader.finishLine(byte);
        if (hasDigits)
            break;
    }
    // The entry is written even when false is returned, so the slot holds 0 or the digits read so
    // far.
    entry = value;
    return hasDigits;
}

} // namespace

ScalaKeyboardMap::ScalaKeyboardMap()
{
    reset();
}

void ScalaKeyboardMap::reset()
{
    mapSize = 0;
    firstNote = 0;
    lastNote = 127;
    middleNote = 60;
    referenceNote = 69;
    referenceFrequency = 440.0f;
    formalOctaveDegree = 12;
    // Zeroes the slots from 128 up to maxMapSize, which the identity loop below does not reach.
    mapping.fill(0);
    for (int k = 0; k < 128; ++k)
        mapping[static_cast<size_t>(k)] = k;
    offset = 0.0f;
    fileName.clear();
}

bool ScalaKeyboardMap::parse(const juce::MemoryBlock& text, const juce::String& name)
{
    if (!parseFields(text))
    {
        reset();
        return false;
    }
    fileName = name;
    return true;
}

bool ScalaKeyboardMap::parseFields(const juce::MemoryBlock& text)
{
    ScalaTextReader reader(text);
    // Slots past the new mapSize stay 0 instead of keeping values from an earlier map.
    mapping.fill(0);
    offset = 0.0f;
    fileName.clear();

    int first = 0, last = 0, middle = 0;
    // Short-circuiting stops at the first missing field. Only the reference note may carry a minus
    // sign.
    if (!reader.readLineNumber(mapSize) || !reader.readLineNumber(first) || !reader.readLineNumber(last) ||
        !reader.readLineNumber(middle) || !reader.readLineNumber(referenceNote, true) ||
        !readFrequency(reader, referenceFrequency) || !reader.readLineNumber(formalOctaveDegree))
        return false;
    firstNote = static_cast<juce::uint8>(first);
    lastNote = static_cast<juce::uint8>(last);
    middleNote = static_cast<juce::uint8>(middle);

    // A frequency of 0 Hz has no pitch: every key would end up at minus infinity.
    if (mapSize > maxMapSize || referenceFrequency <= 0.0f)
        return false;

    // mapSize was checked against maxMapSize above, so every index stays inside mapping.
    for (int k = 0; k < mapSize; ++k)
        if (!readEntry(reader, mapping[static_cast<size_t>(k)]))
            return false;

    // The offset is in semitones. Key 69 at 440 Hz gives 0, key 69 at 880 Hz gives 12, and key 60
    // at 261.63 Hz gives -9.0 + 9 = 0.0. A frequency too large for a float is infinite and fails
    // the parse here.
    offset = static_cast<float>(12.0 * std::log2(referenceFrequency / 440.0) + (69 - referenceNote));
    return std::isfinite(offset);
}

} // namespace file
