#include "TestSupport.h"
#include "application/CommandLineArguments.h"
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

// The real program, started with its own home folder and its standard output in a file.
class AppProcess
{
public:
    AppProcess(const juce::File& home, const juce::File& workingDirectory, const juce::StringArray& arguments,
               const juce::File& output)
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string variable(*entry);
            if (variable.rfind("HOME=", 0) != 0 && variable.rfind("XDG_CONFIG_HOME=", 0) != 0)
                environment.push_back(variable);
        }
        environment.push_back("HOME=" + home.getFullPathName().toStdString());

        std::vector<std::string> argumentTexts{SELVARINE_APP_PATH};
        for (const auto& argument : arguments)
            argumentTexts.push_back(argument.toStdString());

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.getFullPathName().toRawUTF8());
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.getFullPathName().toRawUTF8(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto argv = pointers(argumentTexts);
        const auto envp = pointers(environment);
        if (posix_spawn(&pid, SELVARINE_APP_PATH, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~AppProcess()
    {
        if (pid > 0 && !exitStatus)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    bool started() const { return pid > 0; }
    void terminate() const { ::kill(pid, SIGTERM); }

    // The exit code, or nothing when the process is still running after the timeout.
    std::optional<int> waitForExit(int timeoutMilliseconds)
    {
        const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMilliseconds);
        while (!exitStatus && juce::Time::getMillisecondCounter() < end)
        {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid)
                exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                juce::Thread::sleep(20);
        }
        return exitStatus;
    }

private:
    static std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> result;
        for (auto& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    pid_t pid = -1;
    std::optional<int> exitStatus;
};

// The names of the top-level windows on the display.
juce::String windowNames()
{
    juce::ChildProcess listing;
    if (!listing.start(juce::StringArray{"xwininfo", "-root", "-tree"}, juce::ChildProcess::wantStdOut))
        return {};
    return listing.readAllProcessOutput();
}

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
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(home.createDirectory().wasOk());
    }

    void TearDown() override { home.deleteRecursively(); }

    juce::File home = juce::File::createTempFile("home");
    juce::File appFolder = home.getChildFile(".config/QUON/QUON selvarine Sound Librarian");
    juce::File socketFile = appFolder.getChildFile("Instance.socket");
};

TEST_F(SingleInstanceAppTest, SecondStartHandsItsCommandLineToTheFirstAndEnds)
{
    // A socket left behind by a crashed run must not keep the first start from listening.
    ASSERT_TRUE(appFolder.createDirectory().wasOk());
    {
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
    const auto firstOutput = home.getChildFile("first.txt");
    AppProcess first(home, home, {}, firstOutput);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(test_support::pumpUntil([&] { return acceptsConnections(socketFile); }, 30000));
    // The first answers a hand-over from its message loop; on a slow machine that starts well after the
    // socket listens, and a second start without an answer in time runs alone.
    ASSERT_TRUE(test_support::pumpUntil(
        [&] { return windowNames().contains("\"selvarine Sound Librarian - Untitled\""); }, 30000))
        << windowNames();

    const auto libraryFile = home.getChildFile("My \"best\" Songs.slvrlib");
    // A readable library, which opens without an error alert that would keep the termination below waiting.
    const auto library = std::make_unique<data::LibraryData>();
    ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(libraryFile));
    AppProcess second(home, home, {"-NS", "x", libraryFile.getFileName()}, home.getChildFile("second.txt"));
    EXPECT_EQ(std::optional<int>(0), second.waitForExit(30000));

    const auto expected = "Command line from another instance: [-NS x " +
                          application::CommandLineArguments::quote(libraryFile.getFullPathName()) + "]";
    EXPECT_TRUE(
        test_support::pumpUntil([&] { return firstOutput.loadFileAsString().contains(expected); }, 10000))
        << firstOutput.loadFileAsString();

    first.terminate();
    EXPECT_EQ(std::optional<int>(0), first.waitForExit(30000));
    EXPECT_FALSE(socketFile.exists());
    const auto preferences = appFolder.getChildFile("PreferencesData.xml").loadFileAsString();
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
    AppProcess second(home, home, {libraryFile.getFileName()}, home.getChildFile("second.txt"));
    EXPECT_EQ(std::optional<int>(0), second.waitForExit(30000));

    EXPECT_TRUE(test_support::pumpUntil(
        [&] { return windowNames().contains("\"selvarine Sound Librarian - Handed Over.slvrlib\""); }, 10000))
        << windowNames();
    EXPECT_FALSE(windowNames().contains("\"selvarine Sound Librarian - Untitled\""));

    first.terminate();
    EXPECT_EQ(std::optional<int>(0), first.waitForExit(30000));
}

} // namespace
