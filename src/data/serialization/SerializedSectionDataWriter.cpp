/*
 * Appends one container to a caller's block: a placeholder header first, then each headed section,
 * with finish writing the real container header over the placeholder once the section count and
 * total size are known.
 */
#include "data/serialization/SerializedSectionDataWriter.h"

#include "data/serialization/SerializedDataHeaderWriter.h"

namespace data
{

SerializedSectionDataWriter::SerializedSectionDataWriter(SerializedData& target)
    : out(target, true), start(out.getPosition())
{
    // Reserves the container header's room, whose values are unknown until finish.
    out.writeRepeatedByte(0xff, SerializedDataHeader::size);
}

void SerializedSectionDataWriter::writeSection(const juce::String& tag, const void* bytes, size_t size)
{
    SerializedDataHeader header;
    header.tag = tag;
    header.contentSize = static_cast<juce::int32>(size);
    header.count = 1;
    SerializedDataHeaderWriter::write(out, header);
    out.write(bytes, size);
    ++count;
    // The container size covers each section's header and content but not its own header, so a
    // 10-byte section adds 10 plus the header size.
    total += header.contentSize + SerializedDataHeader::size;
}

void SerializedSectionDataWriter::writeSection(const juce::String& tag, const juce::MemoryBlock& block)
{
    writeSection(tag, block.getData(), block.getSize());
}

void SerializedSectionDataWriter::writeTextSection(const juce::String& tag, const juce::String& text)
{
    writeSection(tag, text.toRawUTF8(), text.getNumBytesAsUTF8() + 1);
}

void SerializedSectionDataWriter::finish(const juce::String& containerTag)
{
    const auto end = out.getPosition();
    out.setPosition(start);
    SerializedDataHeader header;
    header.tag = containerTag;
    header.contentSize = total;
    header.count = count;
    SerializedDataHeaderWriter::write(out, header);
    out.setPosition(end);
    out.flush();
}

} // namespace data
