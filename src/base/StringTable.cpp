/*
 * Loads built-in resources in the user's language and looks up localized text in the parsed string
 * table. localeLanguage picks "ja" or "en" from the environment, findResource turns a name and
 * type into the embedded file NAME_L.TYPE, and loadResource and loadXmlResource copy or parse that
 * file. The constructor parses LocalizableStrings once, and getLocalizedText then scans its
 * children by tag name.
 */
#include "base/StringTable.h"

#include "SelvarineBinaryData.h"

#include <cstdlib>
#include <cstring>

namespace base
{

StringTable::StringTable()
{
    table = loadXmlResource("LocalizableStrings", "xml");
}

juce::String StringTable::localeLanguage()
{
    // The first variable that is set and non-empty decides, even when it names neither language:
    // LC_ALL=C gives "en" without LANG being read.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != 0)
            return std::strncmp(value, "ja", 2) == 0 ? "ja" : "en";
    }
    return "en";
}

// Resource NAME of TYPE in language L is the built-in file NAME_L.TYPE.
static const char* findResource(const juce::String& name, const juce::String& type, int& size)
{
    const auto fileName = name + "_" + StringTable::localeLanguage() + "." + type;
    for (int i = 0; i < SelvarineBinaryData::namedResourceListSize; ++i)
        if (fileName == SelvarineBinaryData::originalFilenames[i])
            return SelvarineBinaryData::getNamedResource(SelvarineBinaryData::namedResourceList[i], size);
    size = 0;
    return nullptr;
}

int StringTable::loadResource(const juce::String& name, const juce::String& type, void* destination,
                              int capacity, int& size) const
{
    int resourceSize = 0;
    const char* data = findResource(name, type, resourceSize);
    // A resource of size zero counts as missing, so size becomes -1 and nothing is copied.
    if (data == nullptr || resourceSize <= 0)
    {
        size = -1;
        return 0;
    }
    size = resourceSize;
    const int copied = juce::jmin(capacity, resourceSize);
    if (copied > 0)
        std::memcpy(destination, data, static_cast<size_t>(copied));
    return copied;
}

std::unique_ptr<juce::XmlElement> StringTable::loadXmlResource(const juce::String& name,
                                                               const juce::String& type) const
{
    int size = 0;
    const char* data = findResource(name, type, size);
    if (data == nullptr || size <= 0)
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(data, size));
}

juce::String StringTable::getLocalizedText(const juce::String& key) const
{
    if (table == nullptr)
        return {};
    for (auto* child : table->getChildIterator())
        if (child->getTagName() == key)
            return child->getStringAttribute("Text");
    return {};
}

} // namespace base
