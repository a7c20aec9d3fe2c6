#pragma once

#include "data/TuneScaleData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Writes a user scale as a Scala ".scl" file and, with writeMap, the ".kbm"
// file that puts the scale's first note back in place.
class ScaleScalaFileWriter : public file::FileWriter
{
public:
    explicit ScaleScalaFileWriter(const x58147_data::TuneScaleData* tuning);

    int write(const juce::File& file) override;

    // The map for the offset of the latest scale written by write().
    static int writeMap(const juce::File& file);

private:
    const x58147_data::TuneScaleData* tuning;
    static inline int lastOffset = 0;
};

} // namespace x58147_file
