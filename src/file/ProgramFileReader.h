#pragma once

#include "data/ProgramData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Opens the first program of any data file, bytes and information.
class ProgramFileReader : public file::FileReader
{
public:
    explicit ProgramFileReader(x58147_data::ProgramData* target);
    int read(const juce::File& path) override;

private:
    x58147_data::ProgramData* target;
};

} // namespace x58147_file
