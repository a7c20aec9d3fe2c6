#pragma once

#include "data/serialization/SerializedData.h"

namespace data
{

// Appends one container to a block: a placeholder header, then sections, then
// finish() writes the real container header over the placeholder.
class SerializedSectionDataWriter
{
public:
    explicit SerializedSectionDataWriter(SerializedData& target);

    void writeSection(const juce::String& tag, const void* bytes, size_t size);
    void writeSection(const juce::String& tag, const juce::MemoryBlock& block);
    // The text as UTF-8 followed by one zero byte.
    void writeTextSection(const juce::String& tag, const juce::String& text);
    void finish(const juce::String& containerTag);

private:
    juce::MemoryOutputStream out;
    juce::int64 start;
    juce::int32 count = 0;
    juce::int32 total = 0;
};

} // namespace data
