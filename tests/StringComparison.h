#pragma once

#include <juce_core/juce_core.h>

// C++20 also tries the reversed operators for `"text" == string`, and with the framework's 8.0
// overloads for StringRef the assertions' comparisons of a literal with a String become
// ambiguous. An exact operator settles them on every framework version.
namespace juce
{
inline bool operator==(const char* text, const String& string)
{
    return string == text;
}
} // namespace juce
