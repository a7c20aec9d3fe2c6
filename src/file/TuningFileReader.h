#pragma once

#include "data/OctaveTuningData.h"
#include "data/ScaleTuningData.h"
#include "file/FileReader.h"

namespace file
{

// Takes the bytes of the first tuning of the target's kind in any data file; the target
// keeps its information. Instantiated for the scale and the octave records only.
template <typename Tuning> class TuningFileReader : public FileReader
{
public:
    explicit TuningFileReader(Tuning* target);
    int read(const juce::File& path) override;

private:
    Tuning* target;
};

extern template class TuningFileReader<data::ScaleTuningData>;
extern template class TuningFileReader<data::OctaveTuningData>;

} // namespace file
