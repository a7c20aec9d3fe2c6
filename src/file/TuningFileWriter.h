#pragma once

#include "data/OctaveTuningData.h"
#include "data/ScaleTuningData.h"
#include "file/FileWriter.h"

namespace file
{

// Saves one tuning with its information. Instantiated for the scale and the octave records only.
template <typename Tuning> class TuningFileWriter : public FileWriter
{
public:
    explicit TuningFileWriter(const Tuning* source);
    int write(const juce::File& path) override;

private:
    const Tuning* source;
};

extern template class TuningFileWriter<data::ScaleTuningData>;
extern template class TuningFileWriter<data::OctaveTuningData>;

} // namespace file
