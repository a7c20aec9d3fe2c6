/*
 * Makes text from files printable. Control characters in the C0 and C1 ranges and backslashes
 * become two-digit \xNN escapes: a tab is \x09 and a backslash is \x5c, so a printed backslash
 * always starts an escape. The list form escapes each item before joining.
 */
#include "cli/CliText.h"

namespace cli
{

juce::String CliText::printable(const juce::String& text)
{
    juce::String result;
    for (auto character : text)
    {
        const auto isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
        if (isControl || character == '\\')
            result << "\\x" << juce::String::toHexString(static_cast<int>(character)).paddedLeft('0', 2);
        else
            result << juce::String::charToString(character);
    }
    return result;
}

juce::String CliText::printable(const juce::StringArray& items, const juce::String& separator)
{
    juce::StringArray printed;
    for (const auto& item : items)
        printed.add(printable(item));
    return printed.joinIntoString(separator);
}

} // namespace cli
