#pragma once

#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

#include <array>
#include <optional>
#include <vector>

namespace file
{

// Lays a Scala scale (optionally through a keyboard map) onto the notes of a
// scale tuning (128 keys) or an octave tuning (12 steps from C).
class ScalaTuningCalculator
{
public:
    // Note, Cent-H, Cent-L of one tuning entry.
    using NoteEntry = std::array<juce::uint8, 3>;

    // All entries, or nothing when the map points at a degree not below the
    // scale's period, or a note needs a degree or period that was not read (see
    // ScalaScale::maxReadValues). Pass a map only when it is in effect and fits the scale.
    static std::optional<std::vector<NoteEntry>> calculate(const ScalaScale& scale,
                                                           const ScalaKeyboardMap* map, bool octave);

    // A pitch in semitones as stored in a scale tuning (0 .. 127.49) ...
    static NoteEntry toScaleEntry(double pitch);
    // ... and in an octave tuning (-12.5 .. 23.49, whole part signed 7-bit, fraction never negative).
    static NoteEntry toOctaveEntry(double pitch);
};

} // namespace file
