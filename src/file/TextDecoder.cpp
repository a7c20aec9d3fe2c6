#include "file/TextDecoder.h"

namespace file
{

juce::String TextDecoder::utf8(const void* bytes, size_t size)
{
    if (size == 0)
        return {};
    // The decoder may look up to three bytes beyond a cut-off sequence; the zero bytes stop it there.
    juce::HeapBlock<char> padded(size + 4, true);
    std::memcpy(padded.get(), bytes, size);
    return juce::String(juce::CharPointer_UTF8(padded.get()), juce::CharPointer_UTF8(padded.get() + size));
}

juce::String TextDecoder::utf8(const juce::MemoryBlock& block)
{
    return utf8(block.getData(), block.getSize());
}

juce::String TextDecoder::latin1(const void* bytes, size_t size)
{
    const auto* p = static_cast<const juce::uint8*>(bytes);
    juce::Array<juce::juce_wchar> characters;
    for (size_t i = 0; i < size && p[i] != 0; ++i)
        characters.add(static_cast<juce::juce_wchar>(p[i]));
    characters.add(0);
    return juce::String(juce::CharPointer_UTF32(
        reinterpret_cast<const juce::CharPointer_UTF32::CharType*>(characters.getRawDataPointer())));
}

} // namespace file
