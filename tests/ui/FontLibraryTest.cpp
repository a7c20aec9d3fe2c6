/*
 * Checks font lookups and the cleaning of names for display. Singletons are reset before and after
 * each fixture test, so every test starts with an empty font table.
 */
#include "ui/FontLibrary.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

class FontLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override { test_support::resetSingletons(); }
    void TearDown() override { test_support::resetSingletons(); }
};

TEST_F(FontLibraryTest, UnknownKeysGiveTheDefaultFontAndTheFirstAdditionStays)
{
    auto* fonts = ui::FontLibrary::getInstance();
    fonts->setDefaultFont(ui::FontLibrary::make("DejaVu Sans", 16.0f));
    fonts->addFont("TabBarButton", ui::FontLibrary::make("DejaVu Sans", 12.0f));
    fonts->addFont("TabBarButton", ui::FontLibrary::make("DejaVu Sans", 16.0f));

    // The second addFont for the same key is ignored, so the 12-point font stays.
    EXPECT_EQ(fonts->getFont("TabBarButton").getHeight(), 12.0f);
    EXPECT_EQ(fonts->getFont("NeverAdded"), fonts->getDefaultFont());
    // Keys match case-sensitively: a differently cased key falls back to the default font.
    EXPECT_EQ(fonts->getFont("tabbarbutton"), fonts->getDefaultFont());
}

TEST(FontLibraryPrintableTest, ControlCharactersOfANameAreShownAsQuestionMarks)
{
    const auto received = juce::String::fromUTF8("Pad\x01 \x1f"
                                                 "Bass\x7f") +
                          juce::String::charToString(0x30a2);
    // The bytes 0x01, 0x1F and 0x7F each become '?', while the non-ASCII character is kept.
    EXPECT_EQ(ui::FontLibrary::printable(received), "Pad? ?Bass?" + juce::String::charToString(0x30a2));
    EXPECT_EQ(ui::FontLibrary::printable("Init Program"), "Init Program");
}

} // namespace
