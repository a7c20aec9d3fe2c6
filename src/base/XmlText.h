#pragma once

#include <juce_core/juce_core.h>
#include <memory>

namespace base
{

// The XML text of every document the program writes and reads back: UTF-8, the
// default declaration, CR LF line ends, line wrap at 60.
class XmlText
{
public:
    static juce::String toText(const juce::XmlElement& element);

    // The document as UTF-8 bytes, without a terminator.
    static juce::MemoryBlock toBytes(const juce::XmlElement& element);

    // Parses UTF-8 bytes; null when they hold no document element. Documents that
    // our writers could not have made (a DTD, comments, CDATA, processing instructions
    // after the declaration, a raw "<" inside a tag or a quoted value) or that are
    // larger or deeper than any of ours are refused before parsing.
    static std::unique_ptr<juce::XmlElement> parse(const void* bytes, size_t size);
    static std::unique_ptr<juce::XmlElement> parse(const juce::MemoryBlock& block);

    // Ours are a few kilobytes with a few hundred elements.
    static constexpr int maximumDepth = 64;
    static constexpr size_t maximumBytes = 1024 * 1024;
    static constexpr int maximumNodes = 65536;

    // Whether the text passes the checks above; the parser's recursion then stays
    // within maximumDepth and its tree within maximumNodes elements and texts.
    static bool isSafeToParse(const juce::String& text);
};

} // namespace base
