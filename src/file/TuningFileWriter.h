#pragma once

#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves one tuning with its information. Instantiated for the scale and the octave records only.
template <typename Tuning> class TuningFileWriter : public file::FileWriter
{
public:
    explicit TuningFileWriter(const Tuning* source);
    int write(const juce::File& path) override;

private:
    const Tuning* source;
};

extern template class TuningFileWriter<x58147_data::TuneScaleData>;
extern template class TuningFileWriter<x58147_data::TuneOctData>;

} // namespace x58147_file
