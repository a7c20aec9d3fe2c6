#include "base/CurrentLanguageModel.h"

#include "base/StringTable.h"

#include <fontconfig/fontconfig.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace base
{

namespace
{

const char* const japaneseFrameworkTexts = R"(language: Japanese
countries: ja

"Cut" = "カット"
"Copy" = "コピー"
"Paste" = "ペースト"
"Delete" = "クリア"
"Select All" = "すべてを選択"
"Undo" = "元に戻す"
"Redo" = "やり直す"
"OK" = "OK"
"Cancel" = "キャンセル"
"Yes" = "はい"
"No" = "いいえ"
)";

struct PatternDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter
{
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// A matched font may list several family names (an English and a native one);
// the one the framework's own font list knows is taken, since it finds typefaces by that name.
juce::String knownFamilyOf(FcPattern* font)
{
    juce::StringArray families;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        families.add(juce::String::fromUTF8(reinterpret_cast<const char*>(family)));

    const auto known = juce::Font::findAllTypefaceNames();
    for (const auto& name : families)
        if (known.contains(name))
            return name;
    return families[0];
}

// A proportional font that covers the language: a Japanese gothic font often sets
// Latin letters at a fixed width, which reads poorly in program names.
bool isProportionalFor(FcPattern* font, const char* languageTag)
{
    int spacing = FC_PROPORTIONAL;
    if (FcPatternGetInteger(font, FC_SPACING, 0, &spacing) == FcResultMatch && spacing != FC_PROPORTIONAL)
        return false;
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(languageTag)) != FcLangDifferentLang;
}

// The first proportional family in fontconfig's order for "sans-serif" in the
// language, or the family it picks first when none is proportional.
juce::String matchSansSerifFamily(const char* languageTag)
{
    const Pattern pattern(FcNameParse(
        reinterpret_cast<const FcChar8*>((juce::String("sans-serif:lang=") + languageTag).toRawUTF8())));
    if (pattern == nullptr || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (sorted == nullptr || sorted->nfont == 0)
        return {};
    for (int i = 0; i < sorted->nfont; ++i)
        if (isProportionalFor(sorted->fonts[i], languageTag))
            return knownFamilyOf(sorted->fonts[i]);
    return knownFamilyOf(sorted->fonts[0]);
}

} // namespace

void CurrentLanguageModel::setLanguageFromStringTable()
{
    language = languageEnglish;
    if (StringTable::text("Common_Language") == "ja")
        language = languageJapanese;
}

void CurrentLanguageModel::chooseFont()
{
    fontName = matchSansSerifFamily(language == languageJapanese ? "ja" : "en");
    if (fontName.isEmpty())
        fontName = juce::Font::getDefaultSansSerifFontName();

    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName(fontName);
}

void CurrentLanguageModel::installFrameworkTranslation()
{
    if (getInstance()->getLanguage() == languageJapanese)
        juce::LocalisedStrings::setCurrentMappings(
            new juce::LocalisedStrings(juce::String::fromUTF8(japaneseFrameworkTexts), false));
}

} // namespace base
