#pragma once

#include "data/LibraryData.h"
#include "file/FileReader.h"

namespace x58147_file
{

// Opens a library file: favorites, 200 programs and the tuning bytes (the slots keep their own tuning
// information).
class LibraryFileReader : public file::FileReader
{
public:
    explicit LibraryFileReader(x58147_data::LibraryData* target);
    int read(const juce::File& path) override;

private:
    x58147_data::LibraryData* target;
};

} // namespace x58147_file
