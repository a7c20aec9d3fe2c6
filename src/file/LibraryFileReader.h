#pragma once

#include "data/LibraryData.h"
#include "file/FileReader.h"

namespace file
{

// Opens a library file: favorites, 200 programs and the tuning bytes (the slots keep their own tuning
// information).
class LibraryFileReader : public FileReader
{
public:
    explicit LibraryFileReader(data::LibraryData* target);
    int read(const juce::File& path) override;

private:
    data::LibraryData* target;
};

} // namespace file
