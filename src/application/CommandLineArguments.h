#pragma once

#include <juce_core/juce_core.h>

namespace application
{

// One command line as text and back. A space outside double quotes ends an argument
// (an empty one too, except the last); a double quote starts or ends a quoted part and
// is not part of the argument. A double quote that belongs to an argument is written
// with a backslash before it, and backslashes directly before a double quote are
// doubled; other backslashes are plain, as in paths.
class CommandLineArguments
{
public:
    static juce::StringArray split(const juce::String& commandLine);

    // The text that split() turns back into these arguments (a last empty one is lost).
    static juce::String join(const juce::StringArray& arguments);
    static juce::String quote(const juce::String& argument);
};

} // namespace application
