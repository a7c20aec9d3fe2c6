#include "base/XmlText.h"

#include "base/TextDecoder.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace base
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

namespace
{
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The framework's parser reads a reference up to the next ";" wherever that lies, so an
// irregular one can swallow tags the scan counted (and a processing instruction it then
// meets in element content holds it in a loop), and it steps past the end of the text after
// a cut-off hexadecimal one. Our writers make only the five named references and numeric ones.
bool isRegularReference(std::string_view rest)
{
    for (const std::string_view name : {"amp;", "quot;", "apos;", "lt;", "gt;"})
        if (rest.size() >= name.size() &&
            std::equal(name.begin(), name.end(), rest.begin(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return true;
    if (rest.size() < 2 || rest[0] != '#')
        return false;
    const bool hex = rest[1] == 'x' || rest[1] == 'X';
    const size_t first = hex ? 2 : 1;
    const size_t longest = hex ? 6 : 7; // enough for every code point
    auto end = first;
    while (end < rest.size() && end - first < longest &&
           (hex ? std::isxdigit(static_cast<unsigned char>(rest[end]))
                : std::isdigit(static_cast<unsigned char>(rest[end]))))
        ++end;
    return end > first && end < rest.size() && rest[end] == ';';
}

bool hasIrregularReference(const std::string& bytes)
{
    for (auto at = bytes.find('&'); at != std::string::npos; at = bytes.find('&', at + 1))
        if (!isRegularReference(std::string_view(bytes).substr(at + 1)))
            return true;
    return false;
}
} // namespace

// The framework's parser descends recursively and skips comments, processing
// instructions and CDATA wherever it expects white space or text, so the scan
// accepts only the plain shape our writers make and counts what the parser will
// build: each tag opened outside quotes is an element, each run of non-blank text
// between tags a text element. Entity definitions (a DTD) could expand without
// bound and are refused with every other "<!". Anything unterminated is refused,
// and so is any "&" that does not begin a reference our writers make.
bool XmlText::isSafeToParse(const juce::String& text)
{
    const auto bytes = text.toStdString();
    if (hasIrregularReference(bytes))
        return false;
    const auto size = bytes.size();
    size_t i = 0;
    while (i < size && isBlank(bytes[i]))
        ++i;
    if (bytes.compare(i, 2, "<?") == 0)
    {
        const auto end = bytes.find("?>", i + 2);
        if (end == std::string::npos)
            return false;
        i = end + 2;
    }

    int depth = 0;
    int nodes = 0;
    bool inText = false;
    while (i < size)
    {
        if (bytes[i] != '<')
        {
            if (!inText && !isBlank(bytes[i]))
            {
                inText = true;
                if (++nodes > maximumNodes)
                    return false;
            }
            ++i;
            continue;
        }
        inText = false;
        const auto next = i + 1 < size ? bytes[i + 1] : '\0';
        if (next == '!' || next == '?')
            return false;
        if (next == '/')
        {
            // The parser ends a closing tag at its first ">", quotes or not.
            const auto end = bytes.find('>', i + 2);
            if (end == std::string::npos)
                return false;
            depth = std::max(0, depth - 1);
            i = end + 1;
            continue;
        }

        auto j = i + 1;
        for (;; ++j)
        {
            if (j >= size || bytes[j] == '<')
                return false;
            if (bytes[j] == '>')
                break;
            if (bytes[j] == '"' || bytes[j] == '\'')
            {
                const auto close = bytes.find(bytes[j], j + 1);
                if (close == std::string::npos ||
                    std::string_view(bytes).substr(j + 1, close - j - 1).find('<') != std::string_view::npos)
                    return false;
                j = close;
            }
        }
        if (++nodes > maximumNodes)
            return false;
        if (bytes[j - 1] != '/' && ++depth > maximumDepth)
            return false;
        i = j + 1;
    }
    return true;
}

std::unique_ptr<juce::XmlElement> XmlText::parse(const void* bytes, size_t size)
{
    if (size > maximumBytes)
        return nullptr;
    const auto text = TextDecoder::utf8(bytes, size);
    if (!isSafeToParse(text))
        return nullptr;
    return juce::XmlDocument::parse(text);
}

std::unique_ptr<juce::XmlElement> XmlText::parse(const juce::MemoryBlock& block)
{
    return parse(block.getData(), block.getSize());
}

} // namespace base
