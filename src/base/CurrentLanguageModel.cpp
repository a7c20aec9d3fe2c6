#include "base/CurrentLanguageModel.h"

#include "base/CQJEResource.h"

#include <fontconfig/fontconfig.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace x58147_application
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

// The family fontconfig picks for "sans-serif" in the language. A matched font
// may list several family names (an English and a native one); the one the
// framework's own font list knows is taken, since it finds typefaces by that name.
juce::String matchSansSerifFamily(const char* languageTag)
{
    const Pattern pattern(FcNameParse(
        reinterpret_cast<const FcChar8*>((juce::String("sans-serif:lang=") + languageTag).toRawUTF8())));
    if (pattern == nullptr || !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (match == nullptr)
        return {};

    juce::StringArray families;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        families.add(juce::String::fromUTF8(reinterpret_cast<const char*>(family)));

    const auto known = juce::Font::findAllTypefaceNames();
    for (const auto& name : families)
        if (known.contains(name))
            return name;
    return families[0];
}

} // namespace

void CurrentLanguageModel::setLanguageFromStringTable()
{
    language = languageEnglish;
    if (CQJEResource::text("Common_Language") == "ja")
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

} // namespace x58147_application
