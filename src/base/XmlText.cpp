#include "base/XmlText.h"

#include "base/TextDecoder.h"

namespace file
{

juce::String XmlText::toText(const juce::XmlElement& element)
{
    return element.toString(juce::XmlElement::TextFormat());
}

juce::MemoryBlock XmlText::toBytes(const juce::XmlElement& element)
{
    const auto text = toText(element);
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

// Entity definitions can expand without bound and the parser descends recursively,
// so both are checked on the raw text first. The depth count is an upper bound.
// The parser can also loop forever on a processing instruction inside an element;
// our documents have none but the declaration at the start.
bool XmlText::isSafeToParse(const juce::String& text)
{
    if (text.containsIgnoreCase("<!DOCTYPE") || text.containsIgnoreCase("<!ENTITY"))
        return false;
    if (text.trimStart().substring(1).contains("<?"))
        return false;

    const auto bytes = text.toStdString();
    int depth = 0;
    size_t end = 0;
    for (auto i = bytes.find('<'); i != std::string::npos; i = bytes.find('<', i + 1))
    {
        const auto next = i + 1 < bytes.size() ? bytes[i + 1] : '\0';
        if (next == '/')
            depth = std::max(0, depth - 1);
        else if (next != '?' && next != '!')
        {
            if (end <= i)
                end = bytes.find('>', i + 1);
            if (end == std::string::npos)
                return true; // unterminated: the parser reports it
            if (bytes[end - 1] != '/' && ++depth > maximumDepth)
                return false;
        }
    }
    return true;
}

std::unique_ptr<juce::XmlElement> XmlText::parse(const void* bytes, size_t size)
{
    const auto text = TextDecoder::utf8(bytes, size);
    if (!isSafeToParse(text))
        return nullptr;
    return juce::XmlDocument::parse(text);
}

std::unique_ptr<juce::XmlElement> XmlText::parse(const juce::MemoryBlock& block)
{
    return parse(block.getData(), block.getSize());
}

} // namespace file
