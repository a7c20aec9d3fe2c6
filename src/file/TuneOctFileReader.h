#pragma once

#include "data/TuneOctData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Takes the bytes of the first octave tuning of any data file; the target keeps its information.
class TuneOctFileReader : public file::FileReader
{
public:
    explicit TuneOctFileReader(x58147_data::TuneOctData* target);
    int read(const juce::File& path) override;

private:
    x58147_data::TuneOctData* target;
};

} // namespace x58147_file
