/*
 * Holds the interface's named fonts in a map from key to font. buildTable fills the map using the
 * font name current at that moment, so setFontName has to come before buildTable for the table to
 * use it. defaultFont is made once from the initial name and changes only through setDefaultFont.
 * setListFontHeight changes only keys already in the map, so it does nothing before buildTable.
 * The static helpers hide the differences between framework versions in building and measuring
 * fonts.
 */
#include "ui/FontLibrary.h"

namespace ui
{

juce::Font FontLibrary::getFont(const juce::String& key) const
{
    const auto entry = table.find(key);
    // Returns a copy, so changing the result leaves the table as it was.
    return entry != table.end() ? entry->second : defaultFont;
}

void FontLibrary::addFont(const juce::String& key, const juce::Font& font)
{
    // emplace leaves an existing entry for the key untouched.
    table.emplace(key, font);
}

void FontLibrary::buildTable()
{
    // "TabBarButton" comes twice; the first height stays.
    static const std::pair<const char*, float> entries[] = {
        {"ProgramListNumber", 16.0f},
        {"ProgramListName", 18.0f},
        {"ProgramListVoiceMode", 16.0f},
        {"ProgramListSliderAssign", 16.0f},
        {"ProgramListVco1Wave", 16.0f},
        {"ProgramListVco2Wave", 16.0f},
        {"ProgramListCategory", 16.0f},
        {"FavoriteDisplayNumber", 18.0f},
        {"ProgramListScaleSet", 16.0f},
        {"FavoriteDisplayName", 16.0f},
        {"PresetListItemPresetData", 16.0f},
        {"PresetListItemProgram", 16.0f},
        {"MidiCommunicationDialogStatus", 18.0f},
        {"MidiCommunicationDialogDetail", 16.0f},
        {"HeaderModeButton", 12.0f},
        {"HeaderProgDisplay", 18.0f},
        {"TabBarButton", 12.0f},
        {"PopupMenu", 16.0f},
        {"TextButton", 16.0f},
        {"ImageTextButton", 16.0f},
        {"Label", 16.0f},
        {"AlertWindow", 16.0f},
        {"AlertWindowTitle", 18.0f},
        {"AlertWindowMessage", 16.0f},
        {"TabButton", 18.0f},
        {"DialogText", 20.0f},
        {"TuningDisplayNumber", 16.0f},
        {"UserScaleButton", 16.0f},
        {"TabBarButton", 16.0f},
        {"TuningSliderCent", 16.0f},
        {"TuningSliderNote", 16.0f},
    };
    // Every font here is made in the font name current at this call, not the one defaultFont was
    // built with.
    for (const auto& [key, height] : entries)
        addFont(key, make(fontName, height));
}

void FontLibrary::setListFontHeight(int height)
{
    static const char* const listKeys[] = {"ProgramListNumber",       "ProgramListName",
                                           "ProgramListCategory",     "PresetListItemPresetData",
                                           "PresetListItemProgram",   "ProgramListVoiceMode",
                                           "ProgramListSliderAssign", "ProgramListVco1Wave",
                                           "ProgramListVco2Wave",     "ProgramListScaleSet"};
    for (const auto* key : listKeys)
    {
        // A key missing from the table is skipped rather than added.
        const auto entry = table.find(key);
        if (entry != table.end())
            entry->second.setHeight(static_cast<float>(height));
    }
}

juce::Font FontLibrary::make(const juce::String& typeface, float height, int style)
{
#if JUCE_MAJOR_VERSION >= 8
    // The framework's new metrics set text smaller for the same height; the legacy ones keep it as laid out.
    return juce::Font(
        juce::FontOptions(typeface, height, style).withMetricsKind(juce::TypefaceMetricsKind::legacy));
#else
    return juce::Font(typeface, height, style);
#endif
}

float FontLibrary::textWidth(const juce::Font& font, const juce::String& text)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::GlyphArrangement::getStringWidth(font, text);
#else
    return font.getStringWidthFloat(text);
#endif
}

juce::String FontLibrary::printable(const juce::String& text)
{
    juce::String shown;
    shown.preallocateBytes(text.getNumBytesAsUTF8());
    // For example, "A\tB" becomes "A?B"; other characters pass unchanged, apart from 0x7f. Each
    // replaced character and its "?" both take one UTF-8 byte, so the preallocated size exactly
    // fits the result.
    for (auto c : text)
        shown += (c < 0x20 || c == 0x7f) ? juce::juce_wchar('?') : c;
    return shown;
}

} // namespace ui
