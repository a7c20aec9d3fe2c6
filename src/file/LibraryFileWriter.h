#pragma once

#include "data/LibraryData.h"
#include "file/FileWriter.h"

namespace file
{

// Saves a library file: the favorites, 200 programs, six scales and six octaves (426 members).
class LibraryFileWriter : public FileWriter
{
public:
    explicit LibraryFileWriter(const data::LibraryData* source);
    int write(const juce::File& path) override;

private:
    const data::LibraryData* source;
};

} // namespace file
