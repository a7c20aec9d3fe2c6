#pragma once

#include "data/TuneOctData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Writes a user octave as a Scala ".scl" file and, with writeMap, the ".kbm"
// file that puts the octave's first note back in place.
class OctScalaFileWriter : public file::FileWriter
{
public:
    explicit OctScalaFileWriter(const x58147_data::TuneOctData* tuning);

    int write(const juce::File& file) override;

    // The map for the offset of the latest octave written by write().
    static int writeMap(const juce::File& file);

private:
    const x58147_data::TuneOctData* tuning;
    static inline int lastOffset = 0;
};

} // namespace x58147_file
