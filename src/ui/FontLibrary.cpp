#include "ui/FontLibrary.h"

namespace ui
{

juce::Font FontLibrary::getFont(const juce::String& key) const
{
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : defaultFont;
}

void FontLibrary::addFont(const juce::String& key, const juce::Font& font)
{
    table.emplace(key, font);
}

} // namespace ui
