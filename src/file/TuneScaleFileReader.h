#pragma once

#include "data/TuneScaleData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Takes the bytes of the first scale tuning of any data file; the target keeps its information.
class TuneScaleFileReader : public file::FileReader
{
public:
    explicit TuneScaleFileReader(x58147_data::TuneScaleData* target);
    int read(const juce::File& path) override;

private:
    x58147_data::TuneScaleData* target;
};

} // namespace x58147_file
