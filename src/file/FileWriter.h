#pragma once

#include <juce_core/juce_core.h>

namespace file
{

// Writes the data object it was constructed with (not owned) to one file.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    // A write error code; on success the file at path is replaced.
    virtual int write(const juce::File& path) = 0;
};

} // namespace file
