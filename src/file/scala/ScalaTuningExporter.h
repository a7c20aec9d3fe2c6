#pragma once

#include <juce_core/juce_core.h>
#include <vector>

namespace file
{

// The ".scl" and ".kbm" texts of a tuning given in whole cents per note;
// shared by the scale and octave writers.
class ScalaTuningExporter
{
public:
    // Whole cents of a note: the semitone and its 14-bit fraction, rounded.
    static int toCents(int semitone, int fraction);

    // The whole cents of every entry of a tuning; octave notes are signed 7-bit offsets.
    template <typename Tune> static std::vector<int> centsOf(const Tune& tuning, bool signedNotes)
    {
        std::vector<int> cents;
        for (int n = 0; n < static_cast<int>(Tune::numEntries); ++n)
        {
            const int note = tuning.getNote(n);
            cents.push_back(toCents(signedNotes && note >= 64 ? note - 128 : note,
                                    tuning.getCentH(n) * 128 + tuning.getCentL(n)));
        }
        return cents;
    }

    // Writes the degrees of `cents` relative to its first note, then the
    // period, then the first note's cents as the offset. A write error code.
    static int writeScale(const juce::File& file, const std::vector<int>& cents, int periodCents);

    // Writes the keyboard map of `count` keys that restores `offsetCents`
    // through its reference note and frequency. A write error code.
    static int writeMap(const juce::File& file, int count, int offsetCents);

    // The reference frequency of a map for an offset, in single precision as written.
    static float referenceFrequency(int offsetCents);
};

} // namespace file
