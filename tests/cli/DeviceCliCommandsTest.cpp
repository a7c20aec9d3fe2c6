/*
 * Runs the tool's device commands in-process, against a socket peer that plays the synthesizer or,
 * in the first test, against the built-in virtual synthesizer. Each test gets a fresh temporary
 * folder for library files. cli() adds the peer's path as --in and --out unless told not to, and
 * resets the device manager after each command, so every command finds its ports anew. The tests
 * check what lands in the files, which requests the peer receives, and that failures leave an
 * existing file untouched.
 */
#include "cli/CliCommandFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "midi/virtual/VirtualSelvarine.h"
#include "midi/virtual/VirtualSynthBackend.h"

#include <unistd.h>

using Message = test_support::SocketSelvarinePeer::Message;

namespace
{

class DeviceCliCommandsTest : public test_support::CliCommandFixture
{
protected:
    void SetUp() override
    {
        CliCommandFixture::SetUp();
        // getNonexistentChildFile picks a name not yet present, so no two tests share a folder.
        folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("cli", "");
        folder.createDirectory();
    }

    void TearDown() override
    {
        // The virtual synthesizer is switched off before the fixture shuts down, so a later test's
        // port scan does not find it.
        midi::VirtualSynthBackend::switchOn(nullptr);
        folder.deleteRecursively();
        CliCommandFixture::TearDown();
    }

    juce::String file(const char* name) const { return folder.getChildFile(name).getFullPathName(); }

    juce::File folder;
};

} // namespace

TEST_F(DeviceCliCommandsTest, ReceiveThenWriteRoundTripsTheVirtualSynthesizer)
{
    // Only the virtual synthesizer answers the port scan.
    unsetenv("SELVARINE_MIDI_SOCKETS");
    auto synth = std::make_shared<midi::VirtualSelvarine>();
    midi::VirtualSynthBackend::switchOn(synth);
    // These values are taken before the receive, to compare with what the write puts back.
    const auto before = synth->getProgram(17);
    const auto scale = synth->getScale(5);
    const auto global = synth->getGlobalData();

    ASSERT_EQ(cli({"receive", file("all.slvrlib")}, false), 0) << err.str();
    EXPECT_TRUE(err.str().empty());
    EXPECT_NE(out.str().find("100%"), std::string::npos);

    // Program 17 and scale 5 are cleared after the receive, so only a write from the file can
    // restore them; the global data is compared too.
    synth->setProgram(17, {});
    synth->setScale(5, {});
    ASSERT_EQ(cli({"write", "--yes", file("all.slvrlib")}, false), 0) << err.str();
    // The progress ends at the end.
    EXPECT_TRUE(juce::String(out.str()).trimEnd().endsWith(" 100%")) << out.str();
    EXPECT_EQ(synth->getProgram(17), before);
    EXPECT_EQ(synth->getScale(5), scale);
    EXPECT_EQ(synth->getGlobalData(), global);
}

TEST_F(DeviceCliCommandsTest, SelectedProgramsGoIntoAnExistingFileAndBackInListOrder)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    // The peer's programs use zero-based indexes, so 4 and 199 are programs 5 and 200 of the list
    // "5,200"; the file's getProgram uses the same indexes.
    peer->programs[4].fill(0x11);
    peer->programs[199].fill(0x22);
    ASSERT_EQ(cli({"receive-programs", "5,200", file("lib.slvrlib")}), 0) << err.str();

    data::LibraryData library;
    ASSERT_EQ(file::LibraryFileReader(&library).read(juce::File(file("lib.slvrlib"))), 0);
    EXPECT_EQ(library.getProgram(4).getBytes()[0], 0x11);
    EXPECT_EQ(library.getProgram(199).getBytes()[447], 0x22);
    // Index 3 was not in the list, so it keeps what the first full receive stored: all 448 bytes
    // of one program.
    EXPECT_EQ(0, std::memcmp(library.getProgram(3).getBytes(), peer->programs[3].data(), 448));

    peer->clearReceived();
    // Requests follow the list's order, not numeric order: "200,1-2" gives indexes 199, 0 and 1.
    ASSERT_EQ(cli({"write-programs", file("lib.slvrlib"), "200,1-2", "--yes"}), 0) << err.str();
    const auto requests = requestsAfterInquiry();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_TRUE(isRequest(requests[0], 0x4C, 199));
    EXPECT_TRUE(isRequest(requests[1], 0x4C, 0));
    EXPECT_TRUE(isRequest(requests[2], 0x4C, 1));
}

TEST_F(DeviceCliCommandsTest, FailuresPrintTheirMessageAndLeaveTheDestinationAlone)
{
    const auto destination = folder.getChildFile("keep.slvrlib");
    destination.replaceWithText("not touched");
    struct Case
    {
        const char* name;
        juce::StringArray arguments;
        std::function<void()> prepare;
        int result;
        const char* error;
    };
    const Case cases[] = {
        {"no port",
         {"receive", destination.getFullPathName(), "--in", "nowhere", "--out", "nowhere"},
         [] {},
         1,
         "midi error 2: Failed to start MIDI communication.\nFailed to open the MIDI port.\n"
         "selvarine-cli ports lists the MIDI ports seen here; --virtual-synth runs the command against the "
         "built-in virtual selvarine\n"},
        {"silent synthesizer",
         {"receive", destination.getFullPathName()},
         [this] {
             // The peer answers only messages whose second byte is 0x7E, with its usual reply, and
             // stays silent for all others, so the receive times out.
             peer->setScript([](const Message& m, int, auto a)
                             { return m[1] == 0x7E ? a : std::vector<Message>{}; });
         },
         1,
         "midi error 3: Timeout.\nPlease check the MIDI port settings in the Librarian.\n"},
        {"another device",
         {"receive", destination.getFullPathName()},
         [this]
         {
             // Every message gets an inquiry reply naming another device, so the identity check
             // fails.
             peer->setScript([this](const Message&, int, auto)
                             { return std::vector<Message>{peer->inquiryReply(0x41, 0, 0)}; });
         },
         1,
         "midi error 4: The connected MIDI device is not a selvarine.\nPlease check the MIDI port settings. "
         "\n"},
        {"bad list", {"receive-programs", "0,3", destination.getFullPathName()}, [] {}, 2, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Only the no-port case names its own ports; all other cases get the peer's path added.
        const auto toPeer = !c.arguments.contains("--in");
        EXPECT_EQ(cli(c.arguments, toPeer), c.result);
        if (c.error != nullptr)
        {
            EXPECT_EQ(err.str(), c.error);
        }
        EXPECT_EQ(destination.loadFileAsString(), "not touched");
        // Each failure, the usage error included, must leave keep.slvrlib as it was and add no
        // file, not even a partial one.
        EXPECT_EQ(folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);
    }
}

TEST_F(DeviceCliCommandsTest, WriteWithoutYesRefusesWhenInputIsNotATerminal)
{
    // The refusal needs standard input that is not a terminal, so the test is skipped when run
    // from an interactive shell.
    if (::isatty(STDIN_FILENO) == 1)
        GTEST_SKIP() << "standard input is a terminal";
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    peer->clearReceived();
    EXPECT_EQ(cli({"write", file("lib.slvrlib")}), 1);
    EXPECT_NE(err.str().find("--yes"), std::string::npos);
    // Nothing reached the device, so the refusal comes before any MIDI traffic.
    EXPECT_TRUE(peer->received().empty());
}
