/*
 * Reads an 8-byte Latin-1 tag, then the header length, payload length and record count through the
 * stream's little-endian readers, skipping the unnamed fields between them. Finally it seeks to
 * the chunk start plus the stored header length.
 */
#include "file/voicing/VoicingEditorFileHeaderReaderWriter.h"

#include "base/TextDecoder.h"

namespace file
{

int VoicingEditorFileHeaderReaderWriter::read(juce::InputStream& in)
{
    const auto start = in.getPosition();
    char bytes[8];
    if (start < 0 || in.read(bytes, sizeof(bytes)) != static_cast<int>(sizeof(bytes)))
        return 1;
    tag = base::TextDecoder::latin1(bytes, sizeof(bytes));
    headerLength = static_cast<juce::uint16>(in.readShort());
    payloadLength = in.readInt();
    in.readShort();
    in.readShort();
    in.readShort();
    recordCount = in.readInt();
    in.readInt();
    in.setPosition(start + headerLength);
    return 0;
}

} // namespace file
