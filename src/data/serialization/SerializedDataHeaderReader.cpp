/*
 * Reads one 32-byte header field by field, little-endian as juce streams read, then jumps to the
 * end that the header itself states.
 */
#include "data/serialization/SerializedDataHeaderReader.h"

#include "base/TextDecoder.h"

namespace data
{

bool SerializedDataHeaderReader::read(juce::InputStream& in, SerializedDataHeader& header)
{
    const auto start = in.getPosition();
    juce::uint8 tag[SerializedDataHeader::tagLength] = {};
    if (in.read(tag, SerializedDataHeader::tagLength) != SerializedDataHeader::tagLength)
        return false;
    header.tag = base::TextDecoder::latin1(tag, sizeof(tag));
    header.headerSize = static_cast<juce::uint16>(in.readShort());
    header.contentSize = in.readInt();
    header.reserved1 = static_cast<juce::uint16>(in.readShort());
    header.reserved2 = static_cast<juce::uint16>(in.readShort());
    header.reserved3 = static_cast<juce::uint16>(in.readShort());
    header.count = in.readInt();
    header.reserved4 = in.readInt();
    // Seeking by headerSize rather than by the bytes read skips whatever the header declares
    // beyond its fields; the 28 bytes read leave 4 padding bytes of a 32-byte header, which are
    // skipped this way.
    in.setPosition(start + header.headerSize);
    return true;
}

} // namespace data
