/*
 * Checks how message text is wrapped when each character counts as one unit, so a width is simply
 * a number of characters. Japanese messages must break inside their Japanese runs rather than
 * right after a Latin word that comes before them. No line may be wider than the limit, start with
 * a closing mark or the long-vowel mark, or end on an opening bracket. Removing the inserted line
 * ends and the spaces dropped at breaks must give back the message. Text without Japanese comes
 * back unchanged.
 */
#include "ui/dialogs/MessageTextWrapper.h"

#include <gtest/gtest.h>

namespace
{

// Every character one unit wide.
float characters(const juce::String& text)
{
    return static_cast<float>(text.length());
}

TEST(MessageTextWrapperTest, JapaneseBreaksInsideItsRunsNotAfterTheWordBeforeThem)
{
    struct Case
    {
        const char* message;
        float width;
        // The first line must run on past the Latin word into Japanese, which shows the break was
        // not put right after that word.
        const char* firstLineStart;
    };
    const Case cases[] = {
        {"比較のため selvarine "
         "のメモリーをいま受信しますか？「いいえ」ではサウンド履歴が知っている状態と比較します。",
         20, "比較のため selvarine の"},
        {"QUON "
         "USB-MIDIドライバーがインストールされていません。一部の機能が正しく動作しない可能性があります。",
         24, "QUON USB-MIDIドライバー"},
        {"selvarine はすでにこのライブラリと同じです。書き込むものはありません。", 16, "selvarine はすで"},
    };
    for (const auto& c : cases)
    {
        const auto message = juce::String::fromUTF8(c.message);
        const auto wrapped = ui::MessageTextWrapper::wrap(message, c.width, characters);
        const auto lines = juce::StringArray::fromLines(wrapped);
        EXPECT_GT(lines.size(), 1) << c.message;
        EXPECT_TRUE(lines[0].startsWith(juce::String::fromUTF8(c.firstLineStart))) << wrapped;
        for (const auto& line : lines)
        {
            EXPECT_LE(characters(line), c.width) << wrapped;
            // line[0] is the first character, so this rejects any line that opens with one of
            // these marks.
            EXPECT_FALSE(juce::String::fromUTF8("ー。、」？").containsChar(line[0])) << wrapped;
            EXPECT_FALSE(line.endsWithChar(juce::String::fromUTF8("「")[0])) << wrapped;
        }
        // Only the line ends were added, and a space where a line broke was taken out.
        EXPECT_EQ(message.removeCharacters(" "), wrapped.removeCharacters("\n ")) << wrapped;
        // The Latin word must still appear unbroken, which shows no break was placed inside it.
        EXPECT_TRUE(wrapped.contains("selvarine") || !message.contains("selvarine")) << wrapped;
    }
}

TEST(MessageTextWrapperTest, TextWithoutJapaneseIsLeftToTheTextBox)
{
    const juce::String message = "The library file could not be read.\nNothing was opened.";
    // The width of 10 is much shorter than either line, so getting the text back unchanged shows
    // it was left for the text box to wrap.
    EXPECT_EQ(message, ui::MessageTextWrapper::wrap(message, 10, characters));
}

} // namespace
