#pragma once

#include <juce_core/juce_core.h>

namespace base
{

// Small helpers for the one-text-per-element documents of the data files.
class XmlChildText
{
public:
    // Appends <name>text</name>; an empty text still gets an opening and a closing tag.
    static void add(juce::XmlElement& parent, const juce::String& name, const juce::String& text);

    // Calls set with all text inside the first child of that name, when there is one.
    template <typename Setter>
    static bool read(const juce::XmlElement& parent, const char* name, Setter&& set)
    {
        if (const auto* child = parent.getChildByName(name))
        {
            set(child->getAllSubText());
            return true;
        }
        return false;
    }

    // The integer at the start of the text the way atoi reads it (leading blanks,
    // optional sign, digits; 0 when there are none), limited to the int range.
    static int toInt(const juce::String& text);
};

} // namespace base
