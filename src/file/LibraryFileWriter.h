#pragma once

#include "data/LibraryData.h"
#include "file/FileWriter.h"

namespace x58147_file
{

// Saves a library file: the favorites, 200 programs, six scales and six octaves (426 members).
class LibraryFileWriter : public file::FileWriter
{
public:
    explicit LibraryFileWriter(const x58147_data::LibraryData* source);
    int write(const juce::File& path) override;

private:
    const x58147_data::LibraryData* source;
};

} // namespace x58147_file
