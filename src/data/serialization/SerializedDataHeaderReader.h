#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace data
{

// Reads one header at the stream's position and moves to the header's start plus
// its header size. The tag is the tag field up to its first zero byte.
class SerializedDataHeaderReader
{
public:
    // False when fewer than 8 bytes are left for the tag.
    static bool read(juce::InputStream& in, SerializedDataHeader& header);
};

} // namespace data
