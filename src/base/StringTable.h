#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>
#include <memory>

namespace base
{

// The string table built into the program. The variant is picked the way the
// desktop picks a language: Japanese when the user's locale is Japanese.
class StringTable : public Singleton<StringTable>, public juce::DeletedAtShutdown
{
public:
    StringTable();

    // Text of the key (exact, case-sensitive); empty when the table or key is missing.
    juce::String getLocalizedText(const juce::String& key) const;
    // The same from the one string table, made on first use.
    static juce::String text(const juce::String& key) { return getInstance()->getLocalizedText(key); }

    // Parses the named built-in XML resource; null when it is missing or not XML.
    std::unique_ptr<juce::XmlElement> loadXmlResource(const juce::String& name,
                                                      const juce::String& type) const;

    // Copies up to capacity bytes of a resource; returns the number copied and
    // sets size to the resource's size (-1 when missing or empty).
    int loadResource(const juce::String& name, const juce::String& type, void* destination, int capacity,
                     int& size) const;

    // "ja" when the locale environment (LC_ALL, else LC_MESSAGES, else LANG) is Japanese, else "en".
    static juce::String localeLanguage();

private:
    std::unique_ptr<juce::XmlElement> table;
};

} // namespace base
