#pragma once

#include "data/ProgramData.h"
#include "file/FileReader.h"

namespace file
{

// Opens the first program of any data file, bytes and information.
class ProgramFileReader : public FileReader
{
public:
    explicit ProgramFileReader(data::ProgramData* target);
    int read(const juce::File& path) override;

private:
    data::ProgramData* target;
};

} // namespace file
