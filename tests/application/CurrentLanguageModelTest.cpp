/*
 * Checks, for a Japanese UTF-8 locale and for the C locale, that the language model, the framework
 * translation and the chosen font agree and can render the localized texts. Before each test,
 * SetUp sets the locale, has the model take its language from the string table, picks the font and
 * installs the translation, in that order. The helpers ask fontconfig whether a matched font
 * covers every character. They also paint a label into an image, then count its non-white pixels
 * or compare two renderings pixel by pixel.
 */
#include "base/CurrentLanguageModel.h"
#include "application/ApplicationStartupProcess.h"
#include "application/ScopedLocaleEnvironment.h"
#include "base/StringTable.h"
#include "ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

using base::CurrentLanguageModel;

namespace
{

// True when the installed font of that family has a glyph for every character.
bool familyCoversText(const juce::String& family, const juce::String& text)
{
    // Builds a pattern for the family and fills it with configuration and default substitutions.
    // FcFontMatch then returns the best installed match, which may belong to another family.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toRawUTF8()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // The match is a separate pattern, so the request can be released here.
    FcPatternDestroy(pattern);
    if (match == nullptr)
        return false;

    bool familyFound = false;
    FcChar8* name = nullptr;
    // A font can carry several family names, and any one equal to the requested name counts. A
    // substituted family gives false.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        familyFound = familyFound || family == juce::String::fromUTF8(reinterpret_cast<const char*>(name));

    FcCharSet* charset = nullptr;
    bool covered = familyFound && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch;
    // Walks the text one code point at a time and stops at the first one missing from the charset;
    // empty text counts as covered once the family was found.
    for (auto c = text.getCharPointer(); covered && !c.isEmpty();)
        covered = FcCharSetHasChar(charset, static_cast<FcChar32>(c.getAndAdvance())) != 0;
    // The charset belongs to the match, so it is not used after this.
    FcPatternDestroy(match);
    return covered;
}

juce::Image paintLabel(const juce::String& text)
{
    juce::Label label;
    label.setText(text, juce::dontSendNotification);
    label.setColour(juce::Label::backgroundColourId, juce::Colours::white);
    label.setColour(juce::Label::textColourId, juce::Colours::black);
    label.setSize(320, 32);

    juce::Image image(juce::Image::RGB, label.getWidth(), label.getHeight(), true);
    juce::Graphics g(image);
    // The label fills its bounds with the white background before drawing black text, so the
    // checks treat any non-white pixel as ink.
    label.paintEntireComponent(g, false);
    return image;
}

int inkedPixels(const juce::Image& image)
{
    // Counts every pixel that is not pure white, so grey anti-aliased edges count as ink too.
    int inked = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y) != juce::Colours::white)
                ++inked;
    return inked;
}

bool samePixels(const juce::Image& a, const juce::Image& b)
{
    // Takes its size from a. Both images come from paintLabel, so both are 320 by 32.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt(x, y) != b.getPixelAt(x, y))
                return false;
    return true;
}

struct LanguageCase
{
    const char* locale;
    // Expected result of getLanguage(); the instance names treat 1 as Japanese.
    int language;
    // UTF-8 text that juce::translate should give for Cancel.
    const char* cancelText;
};

// Lets gtest print a case by its locale alone.
void PrintTo(const LanguageCase& languageCase, std::ostream* os)
{
    *os << languageCase.locale;
}

class CurrentLanguageModelTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        locale.set(GetParam().locale);
        model = CurrentLanguageModel::getInstance();
        model->setLanguageFromStringTable();
        application::ApplicationStartupProcess::chooseFont();
        CurrentLanguageModel::installFrameworkTranslation();
    }

    // Set first in SetUp so the calls after it run under this locale.
    test_support::ScopedLocaleEnvironment locale;
    CurrentLanguageModel* model = nullptr;
};

TEST_P(CurrentLanguageModelTest, LanguageFollowsTheLoadedTable)
{
    EXPECT_EQ(model->getLanguage(), GetParam().language);
}

TEST_P(CurrentLanguageModelTest, FrameworkTextsAreTranslatedOnlyInJapanese)
{
    EXPECT_EQ(juce::translate("Cancel"), juce::String::fromUTF8(GetParam().cancelText));
    // Only the Japanese table translates Select All; in English the text comes back unchanged.
    EXPECT_EQ(juce::translate("Select All"), GetParam().language == CurrentLanguageModel::languageJapanese
                                                 ? juce::String::fromUTF8("すべてを選択")
                                                 : juce::String("Select All"));
}

TEST_P(CurrentLanguageModelTest, ChosenFontIsAKnownFamilyUsedEverywhere)
{
    const auto& name = model->getFontName();
    ASSERT_TRUE(name.isNotEmpty());
    // The name must be one JUCE lists among the installed typefaces.
    EXPECT_TRUE(juce::Font::findAllTypefaceNames().contains(name)) << name;

    auto* fonts = ui::FontLibrary::getInstance();
    EXPECT_EQ(fonts->getFontName(), name);
    EXPECT_EQ(fonts->getDefaultFont().getTypefaceName(), name);
    EXPECT_EQ(fonts->getDefaultFont().getHeight(), 16.0f);
    // A label's font is the library's default: 16 high, in the chosen face.
    EXPECT_EQ(fonts->getFont("juce::Label"), fonts->getDefaultFont());

    const auto defaultSans = ui::FontLibrary::make(juce::Font::getDefaultSansSerifFontName(), 16.0f);
    // Even a font made from JUCE's default sans-serif name resolves to the chosen typeface.
    EXPECT_EQ(defaultSans.getTypefacePtr()->getName(), name);
}

TEST_P(CurrentLanguageModelTest, LatinTextIsSetInAProportionalFace)
{
    const auto font = ui::FontLibrary::make(model->getFontName(), 16.0f);
    // Eight i glyphs must take less than 0.7 of the width of eight W glyphs; in a monospaced face
    // the two widths would be equal.
    EXPECT_LT(ui::FontLibrary::textWidth(font, "iiiiiiii"),
              0.7f * ui::FontLibrary::textWidth(font, "WWWWWWWW"))
        << model->getFontName();
}

TEST_P(CurrentLanguageModelTest, LabelsDrawTheTableTexts)
{
    const auto text = base::StringTable::getInstance()->getLocalizedText("FileDiscardCheckMessage");
    if (model->getLanguage() == CurrentLanguageModel::languageJapanese)
    {
        // Only in Japanese is fontconfig asked whether the chosen family has every glyph of the
        // message.
        EXPECT_TRUE(familyCoversText(model->getFontName(), text)) << model->getFontName();
    }
    // More than 100 inked pixels shows that the label drew the text at all.
    EXPECT_GT(inkedPixels(paintLabel(text)), 100) << text;

    // A font without the script draws the same placeholder box for every character.
    ASSERT_NE(text[0], text[1]);
    EXPECT_FALSE(samePixels(paintLabel(text.substring(0, 1)), paintLabel(text.substring(1, 2)))) << text;
}

INSTANTIATE_TEST_SUITE_P(Languages, CurrentLanguageModelTest,
                         ::testing::Values(LanguageCase{"ja_JP.UTF-8", 1, "キャンセル"},
                                           LanguageCase{"C", 0, "Cancel"}),
                         [](const auto& info) { return info.param.language == 1 ? "Japanese" : "English"; });

} // namespace
