/*
 * Checks how the preferences singleton loads its file, fills in defaults, writes the file back and
 * sends change notifications, with each test working in its own temporary application folder. Most
 * tests prepare or replace the file, use PreferencesData through getInstance, then call
 * startAndShutDown and compare the bytes it returns. The list-font tests go through
 * PreferencesDataUpdater, which reads ProgramListHeight from the same singleton. The last test
 * counts notifications on the change broadcaster.
 */
#include "base/PreferencesData.h"
#include "application/PreferencesDataUpdater.h"
#include "application/TemporaryApplicationFolder.h"
#include "base/PreferencesDataChangeBroadcaster.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using base::PreferencesData;

namespace
{

// Exact bytes expected after a first start: declaration, CRLF line ends, two-space indentation and
// every default in insertion order. Several tests compare against it byte for byte, so changing a
// default or its order means changing this text too.
const char* const defaultFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "\r\n"
                                "<PreferencesData>\r\n"
                                "  <MidiPortAutoScan Value=\"1\"/>\r\n"
                                "  <AutoReceive Value=\"1\"/>\r\n"
                                "  <WarnBeforeWriting Value=\"1\"/>\r\n"
                                "  <MidiInPort Value=\"\"/>\r\n"
                                "  <MidiOutPort Value=\"\"/>\r\n"
                                "  <LastSavedFolder Value=\"\"/>\r\n"
                                "  <ShowPresetWindow Value=\"0\"/>\r\n"
                                "  <ProgramListHeight Value=\"25\"/>\r\n"
                                "</PreferencesData>\r\n";

class PreferencesDataTest : public ::testing::Test
{
protected:
    juce::File preferencesFile() const { return folder.folder().getChildFile("PreferencesData.xml"); }

    // Starts as the program does and shuts down, which writes the file.
    juce::String startAndShutDown()
    {
        // Inserting defaults here mirrors the program's start, even when the test has already
        // inserted them; a key that is already stored is not added a second time, as the second
        // test checks.
        PreferencesData::getInstance()->insertDefaults();
        // Destroying the singletons is what writes the file, so reading it afterwards gives the
        // saved bytes rather than in-memory state.
        test_support::resetSingletons();
        juce::MemoryBlock bytes;
        preferencesFile().loadFileAsData(bytes);
        return bytes.toString();
    }

    // Holds preferencesFile and nothing else, which the symlink test relies on when it counts the
    // folder's entries.
    test_support::TemporaryApplicationFolder folder;
};

TEST_F(PreferencesDataTest, FirstStartWritesEveryDefaultInOrder)
{
    EXPECT_EQ(juce::String(defaultFile), startAndShutDown());
}

TEST_F(PreferencesDataTest, StoredValueIsKeptAndDefaultNotReinserted)
{
    // The file stores only AutoReceive as 0, so the read must give false even though the default
    // passed is true.
    ASSERT_TRUE(
        preferencesFile().replaceWithText("<PreferencesData><AutoReceive Value=\"0\"/></PreferencesData>"));
    EXPECT_FALSE(PreferencesData::getInstance()->getBool("AutoReceive", true));

    const auto text = startAndShutDown();
    // The stored element stays first and the missing defaults are appended after it, starting with
    // MidiPortAutoScan; the index check below shows AutoReceive appears only once.
    EXPECT_TRUE(text.contains(
        "<PreferencesData>\r\n  <AutoReceive Value=\"0\"/>\r\n  <MidiPortAutoScan Value=\"1\"/>"))
        << text;
    EXPECT_EQ(text.indexOf("AutoReceive"), text.lastIndexOf("AutoReceive"));
}

TEST_F(PreferencesDataTest, UnreadableFileStartsWithDefaultsAndIsOverwritten)
{
    // The last two hang or overflow the stack in the framework's bare parser.
    const juce::String deep =
        juce::String::repeatedString("<a>", 10000) + juce::String::repeatedString("</a>", 10000);
    // Five ways to be unreadable: not XML, empty, unclosed root, a processing instruction inside,
    // and nesting 10000 deep. Each must be ignored, so AutoReceive reads as its default true and
    // the rewritten file equals defaultFile exactly.
    for (const auto& contents :
         {juce::String("not XML at all"), juce::String(),
          juce::String("<PreferencesData><AutoReceive Value=\"0\"/>"),
          juce::String("<PreferencesData><AutoReceive Value=\"0\"/><?x y?></PreferencesData>"),
          "<PreferencesData><AutoReceive Value=\"0\"/>" + deep + "</PreferencesData>"})
    {
        ASSERT_TRUE(preferencesFile().replaceWithText(contents));
        EXPECT_TRUE(PreferencesData::getInstance()->getBool("AutoReceive", true))
            << contents.substring(0, 80);
        EXPECT_EQ(juce::String(defaultFile), startAndShutDown()) << contents.substring(0, 80);
    }
}

// The same safe replace as library files: private when new, a link keeps naming
// its file, and no temporary file is left.
TEST_F(PreferencesDataTest, SavingIsTheSafeReplaceOfDataFiles)
{
    // Under a umask of 022 a new file would get 0644; the check expects 0600, so the save must set
    // private permissions itself rather than take them from the umask.
    const auto previousMask = ::umask(022);
    startAndShutDown();
    ::umask(previousMask);
    struct stat status
    {
    };
    ASSERT_EQ(0, ::lstat(preferencesFile().getFullPathName().toRawUTF8(), &status));
    EXPECT_EQ(0600u, status.st_mode & 07777u);

    const auto real = folder.folder().getChildFile("elsewhere").getChildFile("Preferences.xml");
    ASSERT_TRUE(real.getParentDirectory().createDirectory());
    ASSERT_TRUE(preferencesFile().moveFileTo(real));
    // The preferences path becomes a symlink to a file in a subfolder; the save must write through
    // to that target and keep the link rather than replace it with a regular file.
    ASSERT_EQ(0,
              ::symlink(real.getFullPathName().toRawUTF8(), preferencesFile().getFullPathName().toRawUTF8()));
    PreferencesData::getInstance()->setInt("ProgramListHeight", 31);
    const auto text = startAndShutDown();
    EXPECT_TRUE(preferencesFile().isSymbolicLink());
    EXPECT_TRUE(real.loadFileAsString().contains("<ProgramListHeight Value=\"31\"/>"));
    EXPECT_EQ(text, real.loadFileAsString());
    // Only the link and the elsewhere folder may remain, so no temporary file is left beside the
    // link.
    EXPECT_EQ(2, folder.folder().getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*"));
}

TEST_F(PreferencesDataTest, SettersReplaceTheFirstElementOrAppend)
{
    auto* preferences = PreferencesData::getInstance();
    preferences->insertDefaults();
    preferences->setInt("ProgramListHeight", 30);
    preferences->setText("MidiInPort", "selvarine MIDI 1");
    preferences->setBool("ShowPresetWindow", true);
    // MainWindowPositionX is not a default, so it is appended after ProgramListHeight, while the
    // three keys set before it replace their existing elements in place.
    preferences->setInt("MainWindowPositionX", -5);

    EXPECT_EQ(30, preferences->getInt("ProgramListHeight", 0));
    EXPECT_EQ("selvarine MIDI 1", preferences->getText("MidiInPort", {}));
    EXPECT_TRUE(preferences->getBool("ShowPresetWindow", false));
    // A key never set gives back the default passed, here -1.
    EXPECT_EQ(-1, preferences->getInt("MainWindowPositionY", -1));

    const auto text = startAndShutDown();
    EXPECT_TRUE(
        text.endsWith("  <ProgramListHeight Value=\"30\"/>\r\n  <MainWindowPositionX Value=\"-5\"/>\r\n"
                      "</PreferencesData>\r\n"))
        << text;
}

TEST_F(PreferencesDataTest, ListFontIsSixTenthsOfTheRowHeight)
{
    struct Case
    {
        int rowHeight;
        int fontHeight;
    };
    // The font is six tenths of the row height, so 25 gives 15. The last two cases show the result
    // held between 12 and 24: 100000 gives 24 and -3 gives 12.
    for (const auto [rowHeight, fontHeight] : {Case{20, 12}, Case{25, 15}, Case{30, 18}, Case{35, 21},
                                               Case{40, 24}, Case{100000, 24}, Case{-3, 12}})
    {
        PreferencesData::getInstance()->setInt("ProgramListHeight", rowHeight);
        EXPECT_EQ(fontHeight, application::PreferencesDataUpdater::getListFontHeight()) << rowHeight;
    }
}

struct CountingObserver : base::PreferencesDataChangeBroadcasterObserver
{
    int calls = 0;
    void preferencesDataChanged() override { ++calls; }
};

TEST_F(PreferencesDataTest, ApplyingTheListFontSizeNotifiesOncePerTurn)
{
    CountingObserver observer;
    auto* broadcaster = base::PreferencesDataChangeBroadcaster::getInstance();
    broadcaster->addListener(&observer);
    const application::PreferencesDataUpdater updater;
    // Two calls in one turn of the message loop must merge into a single notification, which
    // arrives only once pumpMessages runs the queued message.
    updater.applyListFontSize();
    updater.applyListFontSize();
    test_support::pumpMessages();
    EXPECT_EQ(1, observer.calls);
    // Removed before the observer leaves scope, because the broadcaster is reached through
    // getInstance and may outlive this test.
    broadcaster->removeListener(&observer);
}

} // namespace
