#pragma once

#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Takes the bytes of the first tuning of the target's kind in any data file; the target
// keeps its information. Instantiated for the scale and the octave records only.
template <typename Tuning> class TuningFileReader : public file::FileReader
{
public:
    explicit TuningFileReader(Tuning* target);
    int read(const juce::File& path) override;

private:
    Tuning* target;
};

extern template class TuningFileReader<x58147_data::TuneScaleData>;
extern template class TuningFileReader<x58147_data::TuneOctData>;

} // namespace x58147_file
