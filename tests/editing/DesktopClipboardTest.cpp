/*
 * Checks DesktopClipboard, which puts a binary block on the system clipboard as text: the format
 * name, a newline, and the bytes in Base64. It must read back only text of exactly that shape,
 * including text offered by another X client through ForeignSelectionOwner. It refuses text above
 * maximumTextBytes, ignores the PRIMARY selection, and takes only the selection notification that
 * answers its own request. The tests skip when there is no X display, and they reset the
 * singletons before and after each test.
 */
#include "editing/DesktopClipboard.h"
#include "TestSupport.h"
#include "editing/ForeignSelectionOwner.h"

#include <gtest/gtest.h>

namespace
{

class DesktopClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without DISPLAY there is no X server and so no system clipboard, so each test skips.
        if (juce::SystemStats::getEnvironmentVariable("DISPLAY", {}).isEmpty())
            GTEST_SKIP() << "needs an X display for the system clipboard";
        test_support::resetSingletons();
    }
    void TearDown() override { test_support::resetSingletons(); }

    // The format name used for the clipboard in every test.
    static constexpr auto format = "x58147_ProgramData";
};

} // namespace

TEST_F(DesktopClipboardTest, FormatNumbersAreStablePerName)
{
    editing::DesktopClipboard local;
    auto* shared = editing::DesktopClipboard::getInstance();
    // A name asked for twice gets the same number, whether from the shared instance or from a
    // local one. Different names get different numbers.
    EXPECT_EQ(13u, shared->getFormat("TEXT"));
    EXPECT_EQ(shared->getFormat(format), local.getFormat(format));
    EXPECT_NE(shared->getFormat(format), shared->getFormat("OtherFormat"));
}

TEST_F(DesktopClipboardTest, BlockTravelsAsNamedBase64Text)
{
    auto* clipboard = editing::DesktopClipboard::getInstance();
    const juce::uint8 bytes[] = {0, 1, 2, 0xff, 'x', 0x80};
    ASSERT_TRUE(clipboard->setData(format, bytes, sizeof(bytes)));
    // The clipboard text is the format name, a newline, and the Base64 of the six bytes.
    EXPECT_EQ(juce::String(format) + "\nAAEC/3iA", juce::SystemClipboard::getTextFromClipboard());
    EXPECT_TRUE(clipboard->isFormatAvailable(format));
    EXPECT_FALSE(clipboard->isFormatAvailable("OtherFormat"));

    juce::MemoryBlock block;
    ASSERT_TRUE(clipboard->getData(format, block));
    EXPECT_EQ(juce::MemoryBlock(bytes, sizeof(bytes)), block);
}

TEST_F(DesktopClipboardTest, OtherTextIsNotTheFormat)
{
    auto* clipboard = editing::DesktopClipboard::getInstance();
    // Each text differs from the expected shape in one way: no newline, no data, a trailing
    // newline, a missing last character, CRLF, or a leading space. None of them counts, and when
    // getData fails the output block keeps its old contents.
    for (const auto* text :
         {"hello", "x58147_ProgramData", "x58147_ProgramData\n", "x58147_ProgramData\nAAEC/3iA\n",
          "x58147_ProgramData\nAAEC/3i", "x58147_ProgramData\r\nAAEC/3iA", " x58147_ProgramData\nAAEC"})
    {
        juce::SystemClipboard::copyTextToClipboard(text);
        EXPECT_FALSE(clipboard->isFormatAvailable(format)) << text;
        juce::MemoryBlock block("keep", 4);
        EXPECT_FALSE(clipboard->getData(format, block)) << text;
        EXPECT_EQ(juce::MemoryBlock("keep", 4), block);
    }
    // Ordinary text still counts as TEXT.
    EXPECT_TRUE(clipboard->isFormatAvailable("TEXT"));
}

using editing_test_support::ForeignSelectionOwner;

TEST_F(DesktopClipboardTest, AnotherProgramsClipboardIsReadUpToTheCap)
{
    auto* clipboard = editing::DesktopClipboard::getInstance();
    const juce::uint8 bytes[] = {0, 1, 2, 0xff, 'x', 0x80};
    {
        // Another connection owns CLIPBOARD, so getData must fetch the text through a real
        // selection request.
        ForeignSelectionOwner owner({{"CLIPBOARD", std::string(format) + "\nAAEC/3iA"}});
        ASSERT_TRUE(owner.isConnected());
        juce::MemoryBlock block;
        ASSERT_TRUE(clipboard->getData(format, block));
        EXPECT_EQ(juce::MemoryBlock(bytes, sizeof(bytes)), block);
    }
    {
        // Bytes that are no UTF-8 are decoded strictly, never trusted.
        ForeignSelectionOwner owner({{"CLIPBOARD", std::string(format) + "\nAAEC\xc1+AAA/3iA"}});
        ASSERT_TRUE(owner.isConnected());
        juce::MemoryBlock block;
        EXPECT_FALSE(clipboard->getData(format, block));
    }
    juce::MemoryOutputStream large;
    large << format << "\n";
    // maximumTextBytes of zero bytes turn into Base64 text longer than the cap, so the read is
    // refused and the block is left as it was.
    const juce::MemoryBlock payload(editing::DesktopClipboard::maximumTextBytes, true);
    juce::Base64::convertToBase64(large, payload.getData(), payload.getSize());
    ForeignSelectionOwner owner({{"CLIPBOARD", large.toString().toStdString()}});
    ASSERT_TRUE(owner.isConnected());
    juce::MemoryBlock block("keep", 4);
    EXPECT_FALSE(clipboard->getData(format, block));
    EXPECT_EQ(juce::MemoryBlock("keep", 4), block);
}

// The primary selection is whatever text is highlighted anywhere: never a paste.
TEST_F(DesktopClipboardTest, TheHighlightedTextOfAnotherProgramIsNeverTaken)
{
    auto* clipboard = editing::DesktopClipboard::getInstance();
    const std::string program = std::string(format) + "\nAAEC/3iA";
    {
        // The CLIPBOARD is empty while PRIMARY holds valid text, and the format must still be
        // unavailable.
        ForeignSelectionOwner both({{"CLIPBOARD", ""}, {"PRIMARY", program}});
        ASSERT_TRUE(both.isConnected());
        EXPECT_FALSE(clipboard->isFormatAvailable(format));
    }
    // That owner has gone, so the clipboard has none at all now.
    ForeignSelectionOwner primaryOnly({{"PRIMARY", program}});
    ASSERT_TRUE(primaryOnly.isConnected());
    juce::MemoryBlock block;
    EXPECT_FALSE(clipboard->getData(format, block));
    EXPECT_FALSE(clipboard->isFormatAvailable(format));
}

// Only the notification of its own request (selection, target and property) is the
// answer: another one, which another program may send at any time with a text of its
// own in the property, is passed over.
TEST_F(DesktopClipboardTest, OnlyTheAnswerToItsOwnRequestIsTaken)
{
    using Decoy = ForeignSelectionOwner::Decoy;
    auto* clipboard = editing::DesktopClipboard::getInstance();
    const juce::uint8 bytes[] = {7, 8, 9};
    for (const auto decoy : {Decoy::otherSelection, Decoy::otherTarget, Decoy::otherProperty})
    {
        // The late answer of the case before is handled by the event loop, so each case stands alone.
        test_support::pumpMessages(300);
        // The owner also sends a decoy notification of the given kind, carrying other text. The
        // expected bytes are those of the CLIPBOARD text, not the decoy's.
        ForeignSelectionOwner owner({{"CLIPBOARD", std::string(format) + "\nBwgJ"}}, decoy,
                                    std::string(format) + "\nAQID");
        ASSERT_TRUE(owner.isConnected());
        juce::MemoryBlock block;
        EXPECT_TRUE(clipboard->getData(format, block)) << static_cast<int>(decoy);
        EXPECT_EQ(juce::MemoryBlock(bytes, sizeof(bytes)), block) << static_cast<int>(decoy);
    }
}
