/*
 * Writes and reads the one-text elements of the data files; toInt clamps what strtoll returns, so
 * "99999999999" gives INT_MAX.
 */
#include "base/XmlChildText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace base
{

void XmlChildText::add(juce::XmlElement& parent, const juce::String& name, const juce::String& text)
{
    parent.createNewChildElement(name)->addTextElement(text);
}

int XmlChildText::toInt(const juce::String& text)
{
    const auto value = std::strtoll(text.toRawUTF8(), nullptr, 10);
    return static_cast<int>(
        juce::jlimit(static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX), value));
}

} // namespace base
