/*
 * Splits a block into its container tag and the raw content of each counted section; readContainer
 * also demands the expected tag. The stream reads the source block in place, so the block must
 * outlive the reader.
 */
#include "data/serialization/SerializedSectionDataReader.h"

#include "data/serialization/SerializedDataHeaderReader.h"

namespace data
{

SerializedSectionDataReader::SerializedSectionDataReader(const SerializedData& source) : in(source, false) {}

bool SerializedSectionDataReader::read()
{
    // Cleared so that sections from an earlier call never mix with this one's.
    sections.clear();
    const auto containerStart = in.getPosition();
    SerializedDataHeader container;
    if (!SerializedDataHeaderReader::read(in, container))
        return false;
    containerTag = container.tag;

    for (juce::int32 i = 0; i < container.count; ++i)
    {
        const auto sectionStart = in.getPosition();
        SerializedDataHeader header;
        // A negative size would move backwards and could loop forever.
        if (!SerializedDataHeaderReader::read(in, header) || header.contentSize < 0 ||
            header.contentSize > in.getNumBytesRemaining())
            return false;

        Section section{header.tag, juce::MemoryBlock(static_cast<size_t>(header.contentSize))};
        if (header.contentSize > 0 &&
            in.read(section.data.getData(), header.contentSize) != header.contentSize)
            return false;
        sections.push_back(std::move(section));
        // The next section starts 32 bytes past this one's start plus its content, so a section at
        // 32 holding 448 bytes leads to 512.
        in.setPosition(sectionStart + header.contentSize + SerializedDataHeader::size);
    }
    // Moves past the whole container, skipping any bytes after its counted sections.
    in.setPosition(containerStart + container.contentSize + SerializedDataHeader::size);
    return true;
}

bool SerializedSectionDataReader::readContainer(const juce::String& expectedTag)
{
    return read() && containerTag == expectedTag;
}

} // namespace data
