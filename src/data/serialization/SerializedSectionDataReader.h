#pragma once

#include "data/serialization/SerializedData.h"

#include <vector>

namespace data
{

// Reads one container from the start of a block and keeps its sections in order.
class SerializedSectionDataReader
{
public:
    struct Section
    {
        juce::String tag;
        juce::MemoryBlock data;
    };

    explicit SerializedSectionDataReader(const SerializedData& source);

    // True when the container header and all its sections were read completely.
    bool read();
    // read() for a container that must carry the given tag.
    bool readContainer(const juce::String& expectedTag);

    const juce::String& getContainerTag() const { return containerTag; }
    const std::vector<Section>& getSections() const { return sections; }

private:
    juce::MemoryInputStream in;
    juce::String containerTag;
    std::vector<Section> sections;
};

} // namespace data
