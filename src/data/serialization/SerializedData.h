#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// The sectioned binary block of a record: a container header followed by tagged sections.
class SerializedData : public juce::MemoryBlock
{
public:
    SerializedData() = default;
    SerializedData(const juce::MemoryBlock& other) : juce::MemoryBlock(other) {}
    SerializedData(const void* bytes, size_t size) : juce::MemoryBlock(bytes, size) {}
};

} // namespace data
