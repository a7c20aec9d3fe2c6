#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// The 32-byte header of a container or section, little-endian.
struct SerializedDataHeader
{
    static constexpr int size = 32;
    static constexpr int tagLength = 8;

    juce::String tag;
    juce::uint16 headerSize = size;
    juce::int32 contentSize = 0;
    juce::uint16 reserved1 = 0, reserved2 = 0, reserved3 = 0;
    juce::int32 count = 0;
    juce::int32 reserved4 = 0;
};

} // namespace data
