#pragma once

#include <juce_core/juce_core.h>
#include <unistd.h>

// The fuzz input as a file on disk, since the readers under test open paths.
class FuzzInputFile
{
public:
    explicit FuzzInputFile(const char* extension)
        : file(juce::File::getSpecialLocation(juce::File::tempDirectory)
                   .getChildFile("selvarine_fuzz_" + juce::String(getpid()) + extension))
    {
    }
    ~FuzzInputFile() { file.deleteFile(); }

    const juce::File& write(const uint8_t* data, size_t size)
    {
        file.replaceWithData(data, size);
        return file;
    }

private:
    juce::File file;
};
