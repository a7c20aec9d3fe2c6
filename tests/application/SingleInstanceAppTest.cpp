/*
 * Runs the application as separate processes under a temporary home to test the single-instance
 * hand-over. A second start passes its command line to the first over a Unix socket in the app
 * folder, then exits. acceptsConnections tells whether a listener answers on that socket. One test
 * also shows that a stale socket file does not block the first start, and that on termination the
 * first removes the socket and saves its preferences. The other shows that a library named on the
 * second command line opens in the running window.
 */
#include "AppProcess.h"
#include "TestSupport.h"
#include "application/CommandLineArguments.h"
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using test_support::AppProcess;
using test_support::windowNames;

namespace
{

// Connects once and closes at once; true only if a listener took the connection.
bool acceptsConnections(const juce::File& socketFile)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketFile.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return connected;
}

class SingleInstanceAppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application needs a display to show its windows, so without one the test is skipped.
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(home.createDirectory().wasOk());
    }

    void TearDown() override { home.deleteRecursively(); }

    // createTempFile only picks an unused name; SetUp turns it into a directory.
    juce::File home = juce::File::createTempFile("home");
    juce::File appFolder = home.getChildFile(".config/QUON/QUON selvarine Sound Librarian");
    juce::File socketFile = appFolder.getChildFile("Instance.socket");
};

TEST_F(SingleInstanceAppTest, SecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    // A socket left behind by a crashed run must not keep the first start from listening.
    ASSERT_TRUE(appFolder.createDirectory().wasOk());
    {
        // Bound but never listening, the socket file answers no one, as one left by a crash would.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketFile.getFullPathName().copyToUTF8(address.sun_path, sizeof(address.sun_path));
        ASSERT_EQ(0, ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
        ::close(fd);
    }

    // No receive at the start: its dialog would keep the termination below waiting, as a quit request
    // waits for every dialog.
    ASSERT_TRUE(appFolder.getChildFile("PreferencesData.xml")
                    .replaceWithText("<PreferencesData>\n  <MidiPortAutoScan Value=\"0\"/>\n"
                                     "  <AutoReceive Value=\"0\"/>\n</PreferencesData>\n"));
    // The first process's output goes here so the hand-over message can be read.
    const auto firstOutput = home.getChildFile("first.txt");
    AppProcess first(home, home, {}, firstOutput);
    ASSERT_TRUE(first.started());
    // The socket must listen before a second start can hand anything over.
    ASSERT_TRUE(test_support::pumpUntil([&] { return acceptsConnections(socketFile); }, 30000));
    // The first answers a hand-over from its message loop; on a slow machine that starts well after the
    // socket listens, and a second start without an answer in time runs alone.
    ASSERT_TRUE(test_support::pumpUntil(
        [&] { return windowNames().contains("\"selvarine Sound Librarian - Untitled\""); }, 30000))
        << windowNames();

    // Spaces and quotes in the name test how the handed-over path is quoted.
    const auto libraryFile = home.getChildFile("My \"best\" Songs.slvrlib");
    // A readable library, which opens without an error alert that would keep the termination below waiting.
    const auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(libraryFile));
    // Only the file name is passed, yet the expected line below holds the full path, quoted.
    AppProcess second(home, home, {"-NS", "x", libraryFile.getFileName()}, home.getChildFile("second.txt"));
    // The second start must end with exit code 0 after the hand-over.
    EXPECT_EQ(std::optional<int>(0), second.waitForExit(30000));

    const auto expected = "Command line from another instance: [-NS x " +
                          application::CommandLineArguments::quote(libraryFile.getFullPathName()) + "]";
    EXPECT_TRUE(
        test_support::pumpUntil([&] { return firstOutput.loadFileAsString().contains(expected); }, 10000))
        << firstOutput.loadFileAsString();

    first.terminate();
    // Termination must end the first with exit code 0.
    EXPECT_EQ(std::optional<int>(0), first.waitForExit(30000));
    // A clean termination removes the socket file.
    EXPECT_FALSE(socketFile.exists());
    const auto preferences = appFolder.getChildFile("PreferencesData.xml").loadFileAsString();
    // The saved preferences list the handed-over library as recent, with its quotes written as
    // &quot; and CRLF line ends.
    EXPECT_TRUE(preferences.contains("  <ProgramListHeight Value=\"25\"/>\r\n  <RecentLibraries Value=\"" +
                                     libraryFile.getFullPathName().replace("\"", "&quot;") +
                                     "\"/>\r\n  <MainWindowPositionX Value=\""))
        << preferences;
    EXPECT_TRUE(preferences.contains("<MainWindowWidth Value=\"840\"/>")) << preferences;
}

TEST_F(SingleInstanceAppTest, SecondStartWithALibraryOpensItInTheRunningWindow)
{
    // Nothing modal may be open when the command line arrives: no scan, no automatic receive.
    ASSERT_TRUE(appFolder.createDirectory().wasOk());
    ASSERT_TRUE(appFolder.getChildFile("PreferencesData.xml")
                    .replaceWithText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PreferencesData>\n"
                                     "  <AutoReceive Value=\"0\"/>\n  <MidiPortAutoScan Value=\"0\"/>\n"
                                     "  <ShowPresetWindow Value=\"0\"/>\n</PreferencesData>\n"));
    AppProcess first(home, home, {}, home.getChildFile("first.txt"));
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(test_support::pumpUntil([&] { return acceptsConnections(socketFile); }, 30000));
    ASSERT_TRUE(test_support::pumpUntil(
        [&] { return windowNames().contains("\"selvarine Sound Librarian - Untitled\""); }, 30000))
        << windowNames();

    const auto libraryFile = home.getChildFile("Handed Over.slvrlib");
    auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(libraryFile));
    // Only the library's file name is passed.
    AppProcess second(home, home, {libraryFile.getFileName()}, home.getChildFile("second.txt"));
    EXPECT_EQ(std::optional<int>(0), second.waitForExit(30000));

    // The running window now shows the handed-over library in its title.
    EXPECT_TRUE(test_support::pumpUntil(
        [&] { return windowNames().contains("\"selvarine Sound Librarian - Handed Over.slvrlib\""); }, 10000))
        << windowNames();
    // No window is left showing Untitled, so the library opened in the running window.
    EXPECT_FALSE(windowNames().contains("\"selvarine Sound Librarian - Untitled\""));

    first.terminate();
    EXPECT_EQ(std::optional<int>(0), first.waitForExit(30000));
}

} // namespace
