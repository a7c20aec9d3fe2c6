#pragma once

#include <juce_core/juce_core.h>

namespace file
{

// The 32-byte chunk header of a voicing editor file, little-endian.
class VoicingEditorFileHeaderReaderWriter
{
public:
    static constexpr int headerSize = 32;

    // Reads one header at the stream's position and moves to the chunk start plus
    // the header length. Non-zero when the 8 tag bytes cannot be read.
    int read(juce::InputStream& in);

    juce::String tag;
    juce::uint16 headerLength = 0;
    juce::int32 payloadLength = 0;
    juce::int32 recordCount = 0;
};

} // namespace file
