#pragma once

#include <juce_core/juce_core.h>

namespace cli
{

// Texts that come from files, made safe to print on a terminal and in the
// tool's tab-separated lines.
class CliText
{
public:
    // Control characters (tab and line ends included) and backslashes become
    // \xNN escapes, so a name can neither steer the terminal nor break a line.
    static juce::String printable(const juce::String& text);
    // Each item made printable, joined by the separator.
    static juce::String printable(const juce::StringArray& items, const juce::String& separator);
};

} // namespace cli
