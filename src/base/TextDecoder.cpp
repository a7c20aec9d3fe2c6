/*
 * Decodes untrusted bytes into strings by collecting code points in an array, ending it with a
 * zero and handing it to the string as UTF-32. Both decoders stop at the first zero byte or at the
 * size, whichever comes first.
 */
#include "base/TextDecoder.h"

namespace base
{

// Invalid sequences become U+FFFD, so the text handed on (to the XML parser above all) is always valid.
juce::String TextDecoder::utf8(const void* bytes, size_t size)
{
    const auto* p = static_cast<const juce::uint8*>(bytes);
    juce::Array<juce::juce_wchar> characters;
    for (size_t i = 0; i < size && p[i] != 0;)
    {
        const auto lead = p[i];
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or 0xF8-0xFF gives -1.
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xe0) == 0xc0 ? 1
                          : (lead & 0xf0) == 0xe0 ? 2
                          : (lead & 0xf8) == 0xf0 ? 3
                                                  : -1;
        juce::uint32 value = extra == 0   ? lead
                             : extra == 1 ? (lead & 0x1fu)
                             : extra == 2 ? (lead & 0x0fu)
                                          : (lead & 0x07u);
        // A sequence cut off by the end of the buffer is invalid, e.g. a lead 0xE2 with only one
        // byte after it.
        bool valid = extra >= 0 && i + static_cast<size_t>(extra) < size;
        for (int k = 1; valid && k <= extra; ++k)
        {
            const auto next = p[i + static_cast<size_t>(k)];
            valid = (next & 0xc0) == 0x80;
            value = (value << 6) | (next & 0x3fu);
        }
        static constexpr juce::uint32 minimum[] = {0, 0x80, 0x800, 0x10000};
        // Overlong forms, values above U+10FFFF and surrogates are refused; e.g. C0 80 decodes to
        // 0, below the minimum 0x80.
        valid = valid && value >= minimum[extra < 0 ? 0 : extra] && value <= 0x10ffff &&
                (value < 0xd800 || value > 0xdfff);
        characters.add(valid ? static_cast<juce::juce_wchar>(value) : 0xfffd);
        // An invalid sequence consumes only its lead byte, so the bytes after it are decoded
        // afresh.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    characters.add(0);
    return juce::String(juce::CharPointer_UTF32(
        reinterpret_cast<const juce::CharPointer_UTF32::CharType*>(characters.getRawDataPointer())));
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

} // namespace base
