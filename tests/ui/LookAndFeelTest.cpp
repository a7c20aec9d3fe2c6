/*
 * Checks the application's look and feel: font sizes from the font table and the list row height,
 * colours picked by the member code of the answering synthesizer, the current-tab mark, menu-bar
 * item widths in two languages and the sizes of the built-in images. Singletons are reset around
 * each fixture test, so the member code, preferences and fonts start from their defaults. A look
 * and feel reads the scheme when it is constructed, so tests build a new one after changing the
 * member code.
 */
#include "application/PreferencesDataUpdater.h"
#include "application/ScopedLocaleEnvironment.h"
#include "base/CurrentLanguageModel.h"
#include "base/PreferencesData.h"
#include "midi/device/MidiDeviceManager.h"
#include "ui/BuiltInImages.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/FontLibrary.h"

#include <gtest/gtest.h>

using ui::DefaultLookAndFeel;

namespace
{

class LookAndFeelTest : public ::testing::Test
{
protected:
    void SetUp() override { test_support::resetSingletons(); }
    void TearDown() override { test_support::resetSingletons(); }
};

TEST_F(LookAndFeelTest, ListFontsFollowTheRowHeightAndTheOthersKeepTheirs)
{
    auto* fonts = ui::FontLibrary::getInstance();
    // buildTable fills the standard table before any list size is applied.
    fonts->buildTable();
    EXPECT_EQ(12.0f, fonts->getFont("TabBarButton").getHeight());
    // A key with no entry of its own, like juce::Label, gets the default font.
    EXPECT_EQ(fonts->getDefaultFont(), fonts->getFont("juce::Label"));

    struct Case
    {
        int rowHeight;
        float listHeight;
    };
    for (const auto [rowHeight, listHeight] : {Case{25, 15.0f}, Case{30, 18.0f}})
    {
        base::PreferencesData::getInstance()->setInt("ProgramListHeight", rowHeight);
        // List fonts are 0.6 of the row height, 25 giving 15 and 30 giving 18; the header, dialog
        // and mode-button fonts keep their own sizes.
        application::PreferencesDataUpdater().applyListFontSize();
        for (const auto* key :
             {"ProgramListNumber", "ProgramListName", "ProgramListCategory", "PresetListItemPresetData",
              "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign",
              "ProgramListVco1Wave", "ProgramListVco2Wave", "ProgramListScaleSet"})
            EXPECT_EQ(listHeight, fonts->getFont(key).getHeight()) << key << " at " << rowHeight;
        EXPECT_EQ(18.0f, fonts->getFont("HeaderProgDisplay").getHeight());
        EXPECT_EQ(20.0f, fonts->getFont("DialogText").getHeight());
        EXPECT_EQ(12.0f, fonts->getFont("HeaderModeButton").getHeight());
    }
}

TEST_F(LookAndFeelTest, MemberCodeEightIsDarkAndEverythingElseLight)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    // After a reset no synthesizer has answered, shown as -1, and that gives the light scheme.
    ASSERT_EQ(-1, manager->getMemberCode());
    DefaultLookAndFeel light;
    EXPECT_EQ(juce::Colour(0x99999999), light.findColour(juce::PopupMenu::backgroundColourId));
    EXPECT_EQ(juce::Colour(0xff8e989b), light.findColour(juce::GroupComponent::outlineColourId));

    manager->setMemberCode(8);
    // Member code 8 picks the dark scheme when the look and feel is constructed.
    DefaultLookAndFeel dark;
    EXPECT_EQ(juce::Colour(0xff333333), dark.findColour(juce::PopupMenu::backgroundColourId));
    EXPECT_EQ(juce::Colour(0x49666666), dark.findColour(juce::TextButton::buttonColourId));
    EXPECT_EQ(juce::Colour(0xff111111), dark.findColour(juce::TextEditor::highlightColourId));

    // Back to light: the ids only the dark scheme sets keep their dark values.
    dark.applyColourScheme(false);
    EXPECT_EQ(juce::Colour(0x99999999), dark.findColour(juce::PopupMenu::backgroundColourId));
    EXPECT_EQ(juce::Colour(0xff111111), dark.findColour(juce::TextEditor::highlightColourId));
    EXPECT_EQ(juce::Colour(0xffd3d3d3), dark.findColour(juce::PopupMenu::textColourId));
    // A look and feel built light never had the dark highlight.
    EXPECT_NE(juce::Colour(0xff111111), light.findColour(juce::TextEditor::highlightColourId));
}

TEST_F(LookAndFeelTest, TheCurrentTabIsMarkedInBothSchemes)
{
    for (const auto tabColour : {juce::Colour(0xffd3d3d3), juce::Colour(0xff222222)})
    {
        DefaultLookAndFeel lookAndFeel;
        juce::TabbedButtonBar bar(juce::TabbedButtonBar::TabsAtTop);
        bar.setLookAndFeel(&lookAndFeel);
        bar.addTab("PROGRAM", tabColour, -1);
        bar.addTab("MICROTUNING", tabColour, -1);
        bar.setBounds(0, 0, 400, 30);
        for (const auto current : {0, 1})
        {
            bar.setCurrentTabIndex(current);
            const auto image = bar.createComponentSnapshot(bar.getLocalBounds());
            for (const auto tab : {0, 1})
            {
                // One pixel below the top edge at each tab's centre is where the current tab's
                // mark shows.
                const auto top = bar.getTabButton(tab)->getBounds().getCentre().withY(1);
                EXPECT_EQ(tab == current, image.getPixelAt(top.x, top.y) ==
                                              juce::Colour(DefaultLookAndFeel::currentTabMarkColour))
                    << "tab " << tab << " with " << current << " current on " << tabColour.toString();
            }
        }
        bar.setLookAndFeel(nullptr);
    }
}

TEST_F(LookAndFeelTest, MenuBarItemWidthsAndColours)
{
    // The scoped locale restores the environment after the test.
    test_support::ScopedLocaleEnvironment locale;
    juce::MenuBarComponent bar;
    for (const auto& [language, firstWidth] : {std::pair{"ja_JP.UTF-8", 60}, std::pair{"en_US.UTF-8", 40}})
    {
        locale.set(language);
        // The language is read from the locale, so it is set again after each change.
        base::CurrentLanguageModel::getInstance()->setLanguageFromStringTable();
        DefaultLookAndFeel lookAndFeel;
        // Only the first item's width changes with the language, 60 in Japanese and 40 in English;
        // the other three are the same in both.
        EXPECT_EQ(firstWidth, lookAndFeel.getMenuBarItemWidth(bar, 0, "File")) << language;
        EXPECT_EQ(40, lookAndFeel.getMenuBarItemWidth(bar, 1, "Edit"));
        EXPECT_EQ(80, lookAndFeel.getMenuBarItemWidth(bar, 2, "selvarine"));
        EXPECT_EQ(50, lookAndFeel.getMenuBarItemWidth(bar, 3, "Option"));
    }

    // An open menu's title: white on 0xff440404 (light), 0xffd3d3d3 on 0xff333333 (dark).
    for (const auto& [memberCode, fill] :
         {std::pair{0, juce::Colour(0xff440404)}, std::pair{8, juce::Colour(0xff333333)}})
    {
        midi::MidiDeviceManager::getInstance()->setMemberCode(memberCode);
        DefaultLookAndFeel lookAndFeel;
        juce::Image image(juce::Image::RGB, 40, 20, true);
        juce::Graphics g(image);
        // With an empty title and the menu open, pixel 2,2 shows only the fill.
        lookAndFeel.drawMenuBarItem(g, 40, 20, 0, "", false, true, false, bar);
        EXPECT_EQ(fill, image.getPixelAt(2, 2)) << memberCode;
    }
}

TEST_F(LookAndFeelTest, EveryBuiltInImageHasItsSize)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
    };
    const Case cases[] = {
        {"ApplicationIcon", 512, 512},
        {"BackgroundLight", 2160, 1400},
        {"BackgroundDark", 2160, 1400},
        {"HeaderLogoLight", 400, 104},
        {"HeaderLogoDark", 440, 104},
        {"HeaderDisplayFrame", 528, 104},
        {"ButtonUnlit", 160, 48},
        {"ButtonLit", 160, 48},
        {"TuningDecorationLight", 2160, 458},
        {"TuningDecorationDark", 2160, 1400},
        {"TuningEditorLight", 1090, 696},
        {"TuningEditorDark", 1090, 697},
        {"FavoritesPaneLight", 2160, 200},
        {"FavoritesPaneDark", 2160, 200},
        {"FavoritePadNormal", 316, 280},
        {"FavoritePadLit", 316, 280},
        {"AboutPicture", 1200, 800},
        {"OctaveBlock", 42, 16},
        {"OctaveBlockShort", 30, 16},
        {"NoteHighlight127", 30, 16},
        {"NoteHighlightEmpty", 42, 16},
        {"KeyHighlight0", 450, 186},
        {"KeyHighlight11", 450, 186},
        {"NoteHighlight0", 42, 16},
        {"NoteHighlight11", 42, 16},
    };
    for (const auto& c : cases)
    {
        // Each picture is looked up by name, and its width and height have to match exactly.
        const auto image = ui::BuiltInImages::get(c.name);
        EXPECT_EQ(c.width, image.getWidth()) << c.name;
        EXPECT_EQ(c.height, image.getHeight()) << c.name;
    }
    // An unknown name gives an invalid image.
    EXPECT_FALSE(ui::BuiltInImages::get("NoSuchImage").isValid());
}

} // namespace
