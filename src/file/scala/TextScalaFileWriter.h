#pragma once

#include <juce_core/juce_core.h>
#include <vector>

namespace file
{

// Writes a text file made of a header line ("! " and the file name) and
// named text blocks in order; the block names never reach the file.
class TextScalaFileWriter
{
public:
    struct DataEntry
    {
        juce::String name;
        juce::MemoryBlock bytes;
    };

    struct FileInformation
    {
        juce::String name;
    };

    explicit TextScalaFileWriter(FileInformation information);

    void addEntry(DataEntry entry);

    // A write error code: an existing file is replaced, a partly written one removed.
    int write(const juce::File& file) const;

private:
    FileInformation information;
    std::vector<DataEntry> entries;
};

} // namespace file
