/*
 * Checks the localized text table: which table the locale variables pick, exact lookup by key, and
 * how the Japanese table lines up with the English one. The fixture's ScopedLocaleEnvironment sets
 * LC_ALL, LC_MESSAGES and LANG for each test. Each test sets a locale, then asks the StringTable
 * singleton for texts or for the raw XML resource, whose child tag names are the keys.
 */
#include "base/StringTable.h"
#include "application/ScopedLocaleEnvironment.h"

#include <gtest/gtest.h>

namespace
{

// Lists the keys of whichever table the current locale selects, in file order. A resource that
// fails to load gives an empty list, so a size assertion catches it.
juce::StringArray tableKeys()
{
    juce::StringArray keys;
    if (auto table = base::StringTable::getInstance()->loadXmlResource("LocalizableStrings", "xml"))
        for (auto* child : table->getChildIterator())
            keys.add(child->getTagName());
    return keys;
}

struct TextCase
{
    const char* key;
    const char* text;
};

void expectTexts(std::initializer_list<TextCase> cases)
{
    auto* resource = base::StringTable::getInstance();
    for (const auto& c : cases)
        EXPECT_EQ(resource->getLocalizedText(c.key), juce::String::fromUTF8(c.text)) << c.key;
}

class StringTableTest : public ::testing::Test
{
protected:
    test_support::ScopedLocaleEnvironment locale;
};

TEST_F(StringTableTest, EnglishTableHoldsTheExactTexts)
{
    locale.set("C");
    expectTexts({
        {"Common_Language", "en"},
        {"CommonApplicationName", "selvarine Sound Librarian"},
        {"CommonInternalError", "Internal Error..."},
        {"MenuEditProgramName", "Rename program name"},
        {"MenuFileSaveAs", "Save As..."},
        {"MidiCommunicationErrorTargetDeviceDetail", "Please check the MIDI port settings. "},
        {"MidiCommunicationErrorQuonUsbMidiDriver",
         "QUON USB-MIDI Driver is not installed. Certain functions may not work correctly."},
        {"MidiCommunicationNoErrorDetail", ""},
        {"CommunicationProcessReceiveSelectedOctave", "Receivig octave tuning from the selvarine..."},
        {"ProgramListColumnNumber", ""},
        {"ProgramTuningDialogTitle", "Edit Tuning"},
    });
}

TEST_F(StringTableTest, LookupIsExactAndGivesEmptyTextForUnknownKeys)
{
    locale.set("C");
    auto* resource = base::StringTable::getInstance();
    EXPECT_EQ(resource->getLocalizedText("CommonCancel"), "Cancel");
    // Lookup is case-sensitive and does not trim, so a changed case, a trailing space, an unknown
    // key and the empty key all give empty text.
    EXPECT_EQ(resource->getLocalizedText("commoncancel"), "");
    EXPECT_EQ(resource->getLocalizedText("CommonCancel "), "");
    EXPECT_EQ(resource->getLocalizedText("NoSuchKey"), "");
    EXPECT_EQ(resource->getLocalizedText(""), "");
}

TEST_F(StringTableTest, JapaneseTableHasTheEnglishKeysInOrderLessProgramRename)
{
    locale.set("C");
    auto englishKeys = tableKeys();
    // The English table has 326 keys; the Japanese one below has 325.
    ASSERT_EQ(englishKeys.size(), 326);
    juce::StringArray englishTexts;
    for (const auto& key : englishKeys)
        englishTexts.add(base::StringTable::getInstance()->getLocalizedText(key));

    // tableKeys is called again after the locale change, so the table it reads depends on the
    // locale at call time.
    locale.set("ja_JP.UTF-8");
    const auto japaneseKeys = tableKeys();
    ASSERT_EQ(japaneseKeys.size(), 325);

    const int renameIndex = englishKeys.indexOf("MenuEditProgramName");
    ASSERT_GE(renameIndex, 0);
    // Removing the same index from both lists keeps englishTexts[i] as the text of englishKeys[i]
    // for the loop below.
    englishKeys.remove(renameIndex);
    englishTexts.remove(renameIndex);
    EXPECT_EQ(japaneseKeys, englishKeys);

    // A translation is empty exactly where the English text is.
    auto* resource = base::StringTable::getInstance();
    for (int i = 0; i < japaneseKeys.size(); ++i)
        EXPECT_EQ(resource->getLocalizedText(japaneseKeys[i]).isEmpty(), englishTexts[i].isEmpty())
            << japaneseKeys[i];
}

TEST_F(StringTableTest, JapaneseTableKeepsTheFixedTexts)
{
    locale.set("ja_JP.UTF-8");
    // MenuEditProgramName gives empty because the Japanese table lacks that key, and an unknown
    // key gives empty text.
    expectTexts({
        {"Common_Language", "ja"},
        {"CommonApplicationName", "selvarine Sound Librarian"},
        {"MenuCategoryMidi", "selvarine"},
        {"CommonOK", "OK"},
        {"CommonInternalError", "Internal Error."},
        {"MenuEditProgramName", ""},
        {"CommonCancel", "キャンセル"},
    });
}

TEST_F(StringTableTest, JapaneseTableWritesLibraryOneWay)
{
    locale.set("ja_JP.UTF-8");
    auto* resource = base::StringTable::getInstance();
    const auto longForm = juce::String::fromUTF8("ライブラリー");
    // Every key of the Japanese table is checked, so all of its texts use the short spelling.
    for (const auto& key : tableKeys())
        EXPECT_FALSE(resource->getLocalizedText(key).contains(longForm)) << key;
}

TEST_F(StringTableTest, LocaleVariablesPickTheTableInPrecedenceOrder)
{
    struct LocaleCase
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The cases show the precedence: a non-empty LC_ALL wins, then LC_MESSAGES, then LANG. An
    // empty LC_ALL counts as unset, a ja_ value in any encoding picks Japanese, and any other
    // value or none picks English.
    const LocaleCase cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", "ja"}, {nullptr, nullptr, "en_US.UTF-8", "en"},
        {"C", nullptr, "ja_JP.UTF-8", "en"},     {"ja_JP.UTF-8", nullptr, "C", "ja"},
        {nullptr, "ja_JP.eucJP", "en_US", "ja"}, {nullptr, "de_DE", "ja_JP", "en"},
        {"", nullptr, "ja_JP.UTF-8", "ja"},      {nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases)
    {
        locale.set(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(base::StringTable::getInstance()->getLocalizedText("Common_Language"), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(StringTableTest, LoadResourceCopiesUpToCapacityAndReportsTheSize)
{
    locale.set("C");
    auto* resource = base::StringTable::getInstance();
    char head[5] = {};
    int size = 0;
    // The capacity is 5, so 5 bytes are copied and returned, while size reports the whole
    // resource, which is larger. A missing resource returns 0, sets size to -1 and gives no XML.
    EXPECT_EQ(resource->loadResource("LocalizableStrings", "xml", head, 5, size), 5);
    EXPECT_EQ(juce::String(head, 5), "<?xml");
    EXPECT_GT(size, 5);

    EXPECT_EQ(resource->loadResource("Missing", "xml", head, 5, size), 0);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(resource->loadXmlResource("Missing", "xml"), nullptr);
}

} // namespace
