#pragma once

#include <juce_core/juce_core.h>

namespace base
{

// Turns bytes from a file into text without trusting them.
class TextDecoder
{
public:
    // Decodes UTF-8 up to the first zero byte; invalid sequences become U+FFFD.
    static juce::String utf8(const void* bytes, size_t size);
    static juce::String utf8(const juce::MemoryBlock& block);

    // One character per byte (bytes 128-255 become U+0080-U+00FF), up to the first zero byte.
    static juce::String latin1(const void* bytes, size_t size);
};

} // namespace base
