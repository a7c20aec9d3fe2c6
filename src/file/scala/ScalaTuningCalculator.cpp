/*
 * Turns a Scala scale, optionally through a keyboard map, into one three-byte entry per note: 128
 * keys for a scale tuning or 12 for an octave tuning. calculate finds each note's pitch in
 * semitones from a scale degree, whole periods and the map's offset. toScaleEntry or toOctaveEntry
 * then clamps that pitch and splits it into a whole part and a 14-bit fraction sent as two 7-bit
 * bytes. A mapped degree past the scale, or a pitch that needs an unread degree, makes the whole
 * result empty.
 */
#include "file/scala/ScalaTuningCalculator.h"

#include <cmath>

namespace file
{

namespace
{

// 16384 steps per semitone, which exactly fills the two 7-bit fraction bytes.
constexpr int fractionSteps = 16384;

ScalaTuningCalculator::NoteEntry makeEntry(int whole, int fraction)
{
    // A half semitone, fraction 8192, becomes bytes 64 and 0.
    return {static_cast<juce::uint8>(whole & 0x7f), static_cast<juce::uint8>((fraction / 128) & 0x7f),
            static_cast<juce::uint8>(fraction % 128)};
}

int floorDivide(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    // C++ division truncates toward zero; this rounds down instead, so -1 / 12 gives -1 rather
    // than 0.
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

} // namespace

ScalaTuningCalculator::NoteEntry ScalaTuningCalculator::toScaleEntry(double pitch)
{
    if (pitch < 0.0)
        return makeEntry(0, 0);
    // The cap keeps the whole part at 127 or less; 127.49 gives whole 127 and fraction 8028.
    if (pitch >= 127.5)
        pitch = 127.49;
    const int whole = static_cast<int>(pitch);
    return makeEntry(whole, static_cast<int>((pitch - whole) * fractionSteps));
}

ScalaTuningCalculator::NoteEntry ScalaTuningCalculator::toOctaveEntry(double pitch)
{
    if (pitch < -12.5)
        pitch = -12.5;
    else if (pitch >= 23.5)
        pitch = 23.49;
    int whole = static_cast<int>(pitch);
    int fraction = static_cast<int>((pitch - whole) * fractionSteps);
    // A negative pitch is split into a lower whole part and a positive fraction: -0.25 gives whole
    // -1 and fraction 12288, and -1 & 0x7f is stored as 127.
    if (pitch < 0.0 && fraction != 0)
    {
        whole -= 1;
        fraction += fractionSteps;
    }
    return makeEntry(whole, fraction);
}

std::optional<std::vector<ScalaTuningCalculator::NoteEntry>>
ScalaTuningCalculator::calculate(const ScalaScale& scale, const ScalaKeyboardMap* map, bool octave)
{
    const int noteCount = octave ? 12 : 128;
    const int degrees = scale.getNoteCount();
    std::vector<NoteEntry> entries(static_cast<size_t>(noteCount), NoteEntry{0, 0, 0});
    // A scale without notes leaves every entry at zero.
    if (degrees <= 0)
        return entries;

    const double period = scale.getDegree(degrees);
    // A degree or period that a scale of more than ScalaScale::maxReadValues notes leaves
    // unread fails the import rather than standing in as 0.
    const auto readFor = [&scale](int degree, int repetition)
    { return scale.hasDegree(degree) && (repetition == 0 || scale.hasDegree(scale.getNoteCount())); };
    for (int i = 0; i < noteCount; ++i)
    {
        double pitch = 0.0;
        if (map == nullptr)
        {
            // Without a map the keys walk straight through the degrees: in a 7-note scale, key 9
            // is degree 2 in repetition 1.
            if (!readFor(i % degrees, i / degrees))
                return std::nullopt;
            pitch = scale.getDegree(i % degrees) + (i / degrees) * period;
        }
        else
        {
            const int size = map->getMapSize();
            // The middle note becomes key 60. With size 12 and middle 60, note 60 is slot 0 in
            // repetition 5, and note 59 is slot 11 in repetition 4.
            const int key = i - map->getMiddleNote() + 60;
            const int repetition = floorDivide(key, size);
            const int degree = map->getMapping(key - repetition * size);
            // This is checked before the key range, so a bad degree fails the import even for a
            // key left untuned.
            if (degree >= degrees)
                return std::nullopt;
            // Scale keys outside the map's range keep zero entries, while all 12 octave entries
            // are always computed.
            if (!octave && (i < map->getFirstNote() || i > map->getLastNote()))
                continue;
            if (!readFor(degree, repetition))
                return std::nullopt;
            pitch = scale.getDegree(degree) + repetition * period + map->getOffset();
        }
        entries[static_cast<size_t>(i)] = octave ? toOctaveEntry(pitch) : toScaleEntry(pitch);
    }
    return entries;
}

} // namespace file
