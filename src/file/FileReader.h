#pragma once

#include <juce_core/juce_core.h>

namespace file
{

// Reads one file into the data object it was constructed with (not owned).
class FileReader
{
public:
    virtual ~FileReader() = default;
    // A read error code; the target holds the file's data only on success.
    virtual int read(const juce::File& path) = 0;
};

} // namespace file
