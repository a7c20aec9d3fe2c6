#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

namespace base
{

// The language of the user interface, taken from the loaded string table, and
// the typeface that draws it.
class CurrentLanguageModel : public Singleton<CurrentLanguageModel>, public juce::DeletedAtShutdown
{
public:
    static constexpr int languageEnglish = 0;
    static constexpr int languageJapanese = 1;

    int getLanguage() const { return language; }
    const juce::String& getFontName() const { return fontName; }

    // Japanese when the string table says "ja", else English.
    void setLanguageFromStringTable();

    // Picks the desktop's sans-serif family for the language and makes it the
    // typeface of the default look-and-feel.
    void chooseFont();

    // Japanese texts for the framework's own buttons and menus; nothing in English.
    static void installFrameworkTranslation();

private:
    int language = languageEnglish;
    juce::String fontName;
};

} // namespace base
