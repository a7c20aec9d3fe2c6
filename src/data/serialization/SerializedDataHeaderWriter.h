#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace data
{

// Writes one header at the stream's position. The tag's first 8 bytes fill the
// tag field; a shorter tag is padded with zero bytes.
class SerializedDataHeaderWriter
{
public:
    static void write(juce::OutputStream& out, const SerializedDataHeader& header);
};

} // namespace data
