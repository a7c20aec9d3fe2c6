#include "file/scala/ScalaScale.h"

#include "file/scala/ScalaTextReader.h"

#include <algorithm>
#include <cmath>

namespace file
{

namespace
{

// One pitch value in semitones; nothing when its characters contradict each
// other, when the text ends before it has a digit, or when it is no finite number.
std::optional<float> readPitch(ScalaTextReader& reader)
{
    bool hasDigits = false, negative = false, cents = false, ratio = false;
    double whole = 0.0, fraction = 0.0, fractionScale = 1.0, denominator = 0.0;
    for (;;)
    {
        const int byte = reader.next();
        if (byte == ScalaTextReader::endOfText)
        {
            if (!hasDigits)
                return std::nullopt;
            break;
        }
        if (byte == ' ')
            continue;
        if (byte == '-')
        {
            if (negative || ratio || cents || hasDigits)
                return std::nullopt;
            negative = true;
            continue;
        }
        if (byte == '.' || byte == '/')
        {
            if (cents || ratio)
                return std::nullopt;
            (byte == '.' ? cents : ratio) = true;
            continue;
        }
        if (byte >= '0' && byte <= '9')
        {
            const int digit = byte - '0';
            if (ratio)
                denominator = denominator * 10.0 + digit;
            else if (cents)
                fraction += digit * (fractionScale /= 10.0);
            else
                whole = whole * 10.0 + digit;
            hasDigits = true;
            continue;
        }
        if (byte == '!')
            reader.finishLine(byte);
        if (hasDigits)
            break;
    }

    double semitones = 0.0;
    if (cents)
        semitones = (whole + fraction) / 100.0;
    else if (ratio)
        semitones = 12.0 * std::log2(whole / (denominator == 0.0 ? 1.0 : denominator));
    else
        semitones = 12.0 * std::log2(whole);
    const auto pitch = static_cast<float>(negative ? -semitones : semitones);
    // A zero ratio (log of 0) or an absurdly long number would poison every note.
    if (!std::isfinite(pitch))
        return std::nullopt;
    return pitch;
}

} // namespace

ScalaScale::ScalaScale(int count, std::vector<float> values) : noteCount(count), pitches(std::move(values)) {}

bool ScalaScale::hasDegree(int degree) const
{
    return degree >= 0 && degree <= static_cast<int>(pitches.size());
}

float ScalaScale::getDegree(int degree) const
{
    if (degree <= 0 || degree > static_cast<int>(pitches.size()))
        return 0.0f;
    return pitches[static_cast<size_t>(degree - 1)];
}

std::optional<ScalaScale> ScalaScale::parse(const juce::MemoryBlock& text)
{
    ScalaTextReader reader(text);

    int byte = reader.next();
    while (byte == '!')
    {
        reader.finishLine(byte);
        byte = reader.next();
    }
    if (byte == ScalaTextReader::endOfText)
        return std::nullopt;
    reader.finishLine(byte); // the description

    int count = 0;
    if (!reader.readLineNumber(count))
        return std::nullopt;

    // The rest of a longer scale is never looked at, as if the file ended there.
    const auto read = std::min(count, maxReadValues);
    std::vector<float> values;
    values.reserve(static_cast<size_t>(read));
    for (int k = 0; k < read; ++k)
    {
        const auto pitch = readPitch(reader);
        if (!pitch)
            return std::nullopt;
        values.push_back(*pitch);
    }
    return ScalaScale(count, std::move(values));
}

} // namespace file
