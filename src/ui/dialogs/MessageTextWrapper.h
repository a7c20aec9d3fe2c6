#pragma once

#include <functional>
#include <juce_core/juce_core.h>

namespace ui
{

// Breaks the lines of a message that holds Japanese for a text box that breaks only at
// spaces (the framework's). Such a box moves a run of Japanese, which has no spaces, to a
// line of its own when it does not fit after a word, and so left "selvarine" or "QUON" alone
// at the end of a line. Here a run of Japanese breaks between any two of its characters,
// except before closing punctuation and small kana and after an opening bracket; Latin
// words stay whole. A message without Japanese is left as it is.
class MessageTextWrapper
{
public:
    using WidthOf = std::function<float(const juce::String&)>;

    // The message with "\n" where its lines end, each line at most maxWidth wide as
    // widthOf measures it (a single word wider than that stands on a line of its own).
    static juce::String wrap(const juce::String& message, float maxWidth, const WidthOf& widthOf);

    // A character of a script that may break between any two of its characters.
    static bool breaksAnywhere(juce::juce_wchar c);
};

} // namespace ui
