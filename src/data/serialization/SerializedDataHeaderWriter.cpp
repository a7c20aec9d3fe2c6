/*
 * Writes one 32-byte header: 8 tag bytes, then the numeric fields as juce's little-endian shorts
 * and ints, then 4 padding bytes.
 */
#include "data/serialization/SerializedDataHeaderWriter.h"

namespace data
{

void SerializedDataHeaderWriter::write(juce::OutputStream& out, const SerializedDataHeader& header)
{
    // Zero-initialized so that a tag shorter than 8 bytes is padded; a longer one is cut, so
    // tvndLibTS is stored as tvndLibT.
    char tag[SerializedDataHeader::tagLength] = {};
    std::memcpy(
        tag, header.tag.toRawUTF8(),
        juce::jmin(header.tag.getNumBytesAsUTF8(), static_cast<size_t>(SerializedDataHeader::tagLength)));
    out.write(tag, sizeof(tag));
    out.writeShort(static_cast<short>(header.headerSize));
    out.writeInt(header.contentSize);
    out.writeShort(static_cast<short>(header.reserved1));
    out.writeShort(static_cast<short>(header.reserved2));
    out.writeShort(static_cast<short>(header.reserved3));
    out.writeInt(header.count);
    out.writeInt(header.reserved4);
    out.writeInt(-1); // padding: 0xFF 0xFF 0xFF 0xFF
}

} // namespace data
