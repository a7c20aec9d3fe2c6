#pragma once

#include "file/FileWriter.h"
#include "file/scala/ScalaTuningExporter.h"

namespace file
{

// Writes a user tuning as a Scala ".scl" file and, with writeMap, the ".kbm" file
// that puts the tuning's first note back in place. The tuning spans one semitone per
// entry; signedNotes reads the Note bytes as 7-bit offsets (the octave's).
template <typename Tune, bool signedNotes> class TuningScalaFileWriter : public FileWriter
{
public:
    explicit TuningScalaFileWriter(const Tune* tuningToWrite) : tuning(tuningToWrite) {}

    int write(const juce::File& file) override
    {
        const auto cents = ScalaTuningExporter::centsOf(*tuning, signedNotes);
        lastOffset = cents.front();
        return ScalaTuningExporter::writeScale(file, cents, numEntries * 100);
    }

    // The map for the offset of the latest tuning of this kind written by write().
    static int writeMap(const juce::File& file)
    {
        return ScalaTuningExporter::writeMap(file, numEntries, lastOffset);
    }

private:
    static constexpr int numEntries = static_cast<int>(Tune::numEntries);

    const Tune* tuning;
    static inline int lastOffset = 0;
};

} // namespace file
