/*
 * Drives the tool's write --changes and diff commands against a scripted socket peer that plays
 * the synthesizer. The history the tool keeps is placed in a temporary data folder. Most tests
 * receive the peer's memory into a library file, edit a few records and write the edited copy.
 * They then check which program dumps the peer got, or what the tool printed. Helpers read and
 * write library files, look for a sent message by function code and compare a library with the
 * peer's memory. changeFourProgramsAndRefuseTheLast scripts a failure partway through a write, so
 * later runs show which slots count as already written.
 */
#include "cli/CliCommandFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/TempFolder.h"

#include <cstring>

using Message = test_support::SocketSelvarinePeer::Message;

namespace
{

// write --changes and diff against the socket peer, with a history of their own.
class WriteChangesCliTest : public test_support::CliCommandFixture
{
protected:
    void SetUp() override
    {
        CliCommandFixture::SetUp();
        // Points the tool's data folder into the temporary folder, so the history it records stays
        // inside this test.
        setenv("XDG_DATA_HOME", temp.get().getFullPathName().toRawUTF8(), 1);
        // Program n is filled with byte n for n from 0 to 199, so any two programs differ and
        // every rename is a real difference.
        for (int n = 0; n < 200; ++n)
            peer->programs[static_cast<size_t>(n)].fill(static_cast<uint8_t>(n));
        // Seven bytes, terminator included, put the name "Theirs" at offset 4 of program index 2.
        std::copy_n("Theirs\0", 7, peer->programs[2].begin() + 4);
        // Global bytes 64 to 71 are the eight favorites that peerHolds compares; they become 0,
        // 20, 40 and so on up to 140.
        for (size_t slot = 0; slot < 8; ++slot)
            peer->global[64 + slot] = static_cast<uint8_t>(slot * 20);
    }

    // Removing the variable keeps it from leaking into later tests run by the same process.
    void TearDown() override
    {
        unsetenv("XDG_DATA_HOME");
        CliCommandFixture::TearDown();
    }

    juce::String file(const char* name) const { return temp.file(name).getFullPathName(); }

    // EXPECT rather than ASSERT: a failed read marks the test failed, but the library is still
    // returned.
    std::unique_ptr<data::LibraryData> read(const char* name) const
    {
        auto library = std::make_unique<data::LibraryData>();
        EXPECT_EQ(0, file::LibraryFileReader(library.get()).read(juce::File(file(name))));
        return library;
    }
    // An ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // after a failed write.
    void write(const data::LibraryData& library, const char* name) const
    {
        ASSERT_EQ(0, file::LibraryFileWriter(&library).write(juce::File(file(name))));
    }

    // Looks through everything the peer has received for a message longer than six bytes. Its
    // second byte must be 0x42 and its seventh byte the given function code.
    bool sent(uint8_t function) const
    {
        const auto messages = peer->received();
        return std::any_of(messages.begin(), messages.end(),
                           [function](const Message& m)
                           { return m.size() > 6 && m[1] == 0x42 && m[6] == function; });
    }

    // Compares all 200 programs at 448 bytes each and the six scale tunings at 384 bytes each. It
    // also checks favorites 0 to 7 against global bytes 64 to 71. Octave tunings are not compared.
    bool peerHolds(const data::LibraryData& library) const
    {
        for (int n = 0; n < 200; ++n)
            if (std::memcmp(library.getProgram(n).getBytes(), peer->programs[static_cast<size_t>(n)].data(),
                            448) != 0)
                return false;
        for (int i = 0; i < 6; ++i)
            if (std::memcmp(library.getScaleTuning(i).getBytes(), peer->scales[static_cast<size_t>(i)].data(),
                            384) != 0)
                return false;
        for (int slot = 0; slot < 8; ++slot)
            if (library.getFavoriteData().getFavorite(0, slot) !=
                peer->global[64 + static_cast<size_t>(slot)])
                return false;
        return true;
    }

    // After a receive, programs 10 to 13 renamed in "changed.slvrlib", and the synthesizer
    // refusing the dump of program 13, so that a write of them is cut short there.
    std::unique_ptr<data::LibraryData> changeFourProgramsAndRefuseTheLast()
    {
        EXPECT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
        auto library = read("lib.slvrlib");
        for (const auto n : {10, 11, 12, 13})
            library->getProgram(n).setProgramName("New " + juce::String(n));
        write(*library, "changed.slvrlib");
        // Any 522-byte message with function 0x4C for index 12, shown as program 13, gets
        // acknowledgement(0x24) instead of the peer's normal answer. Every other message keeps its
        // answer, so indices 10 and 11 go through.
        peer->setScript(
            [this](const Message& m, int, std::vector<Message> answer)
            {
                if (m.size() == 522 && m[6] == 0x4C && m[7] == 12)
                    return std::vector<Message>{peer->acknowledgement(0x24)};
                return answer;
            });
        return library;
    }

    TempFolder temp;
};

} // namespace

TEST_F(WriteChangesCliTest, AfterAReceiveExactlyTheChangedProgramsAreSent)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    auto library = read("lib.slvrlib");
    for (const auto n : {3, 40, 41, 128, 199})
        library->getProgram(n).setProgramName("Changed " + juce::String(n));
    write(*library, "changed.slvrlib");

    // Clearing here leaves only this write's own traffic to count.
    peer->clearReceived();
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_EQ(peer->programDumpsReceived(), (std::vector<int>{3, 40, 41, 128, 199}));
    // The inquiry that names the unit, the write's own, a request for each program about to be
    // overwritten and the five dumps: no whole receive first.
    EXPECT_EQ(peer->received().size(), 12u);
    // Indices 3, 40, 41, 128 and 199 were renamed, and the tool lists them one-based, so index 3
    // appears as "Program 4 Changed 3".
    EXPECT_TRUE(juce::String(out.str()).contains("\n5 records will be written: Program 4 Changed 3, "))
        << out.str();
    EXPECT_TRUE(peerHolds(*library));

    // The known state is now the library: nothing differs, nothing is written.
    ASSERT_EQ(cli({"diff", file("changed.slvrlib"), "--known"}), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    peer->clearReceived();
    // A second write of the same file finds the known state equal to it and sends no dump, though
    // progress still reaches 100%.
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_TRUE(peer->programDumpsReceived().empty());
    EXPECT_TRUE(juce::String(out.str()).endsWith(
        "100%\nThe selvarine already holds this library; there is nothing to write.\n"))
        << out.str();
}

TEST_F(WriteChangesCliTest, AWholeWriteCutShortLeavesTheSlotsItReachedInTheKnownState)
{
    const auto library = changeFourProgramsAndRefuseTheLast();
    // A whole write without --changes stops at the refused program with exit code 1. Its report
    // starts from program 1, the first slot it wrote.
    EXPECT_EQ(cli({"write", file("changed.slvrlib"), "--yes"}), 1);
    EXPECT_NE(err.str().find("written before the failure: program 1 "), std::string::npos) << err.str();

    // Programs 11 and 12 reached the synthesizer before the failure: only the other two are written.
    peer->setScript(nullptr);
    peer->clearReceived();
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    // The failed run recorded indices 10 and 11 as written, so only 12 and 13 still differ from
    // the known state.
    EXPECT_EQ(peer->programDumpsReceived(), (std::vector<int>{12, 13}));
    EXPECT_TRUE(peerHolds(*library));
}

TEST_F(WriteChangesCliTest, WhatAWriteOfChangesOverwritesIsKeptInTheHistory)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    auto library = read("lib.slvrlib");
    library->getProgram(7).setProgramName("Mine");
    write(*library, "changed.slvrlib");
    // Edited on the panel after the receive, so the known state does not hold it.
    std::copy_n("Panel\0", 6, peer->programs[7].begin() + 4);

    peer->clearReceived();
    // The backup taken before the write holds the panel name that the known state never saw.
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{7});
    // The lowercase query still finds the saved "Panel" record, listed under its one-based number
    // 8.
    ASSERT_EQ(cli({"find", "panel"}, false), 0) << err.str();
    EXPECT_TRUE(juce::String(out.str()).contains("\t8\tPanel")) << out.str();

    // --no-backup asks for nothing before it writes.
    library->getProgram(7).setProgramName("Mine again");
    write(*library, "changed.slvrlib");
    peer->clearReceived();
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--no-backup", "--yes"}), 0) << err.str();
    // With --no-backup no 0x1C message appears, yet the changed program still goes out.
    EXPECT_FALSE(sent(0x1C));
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{7});

    // A history that cannot keep what would be overwritten stops the write before it sends anything.
    library->getProgram(7).setProgramName("Mine once more");
    write(*library, "changed.slvrlib");
    // With XDG_DATA_HOME pointing at a plain file, the data folder cannot be made there.
    const auto notAFolder = temp.file("not-a-folder");
    ASSERT_TRUE(notAFolder.replaceWithText("a file where the data folder would be"));
    setenv("XDG_DATA_HOME", notAFolder.getFullPathName().toRawUTF8(), 1);
    peer->clearReceived();
    EXPECT_NE(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0);
    EXPECT_TRUE(peer->programDumpsReceived().empty());
    EXPECT_TRUE(juce::String(err.str()).contains("Nothing was written")) << err.str();
}

TEST_F(WriteChangesCliTest, WithoutAKnownStateOrWithVerifyTheMemoryIsReceivedFirst)
{
    // Built straight from the peer's memory rather than by a receive, so the history has no known
    // state for this unit. The library matches the synthesizer except for program 9's name and one
    // note of scale 2.
    auto library = std::make_unique<data::LibraryData>();
    for (int n = 0; n < 200; ++n)
        library->getProgram(n).setBytes(peer->programs[static_cast<size_t>(n)].data(), 448);
    for (int i = 0; i < 6; ++i)
    {
        library->getScaleTuning(i).setBytes(peer->scales[static_cast<size_t>(i)].data(), 384);
        library->getOctaveTuning(i).setBytes(peer->octaves[static_cast<size_t>(i)].data(), 36);
    }
    for (int slot = 0; slot < 8; ++slot)
        library->getFavoriteData().setFavorite(0, slot, peer->global[64 + static_cast<size_t>(slot)]);
    library->getProgram(9).setProgramName("Mine");
    library->getScaleTuning(2).setNote(0, 5);
    write(*library, "lib.slvrlib");

    ASSERT_EQ(cli({"write", file("lib.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_TRUE(sent(0x1C)); // the program dump requests of a receive
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{9});
    EXPECT_TRUE(sent(0x44));
    EXPECT_FALSE(sent(0x51)); // the favorites were equal
    EXPECT_TRUE(peerHolds(*library));

    // Edited on the panel: the known state does not know, --verify does.
    peer->programs[9].fill(0x33);
    peer->clearReceived();
    // The known state from the previous write still holds program 9 as "Mine", so the panel edit
    // goes unseen and no dump is sent.
    ASSERT_EQ(cli({"write", file("lib.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_TRUE(peer->programDumpsReceived().empty());
    // --verify reads the memory again and finds the 0x33 fill, so program 9 is written back.
    ASSERT_EQ(cli({"write", file("lib.slvrlib"), "--changes", "--verify", "--yes"}), 0) << err.str();
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{9});
    EXPECT_TRUE(peerHolds(*library));
}

TEST_F(WriteChangesCliTest, DiffPrintsEachDifferingRecord)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    auto library = read("lib.slvrlib");
    library->getProgram(2).setProgramName("Ours");
    library->getOctaveTuning(5).setNote(3, 1);
    library->getFavoriteData().setFavorite(0, 0, 199);
    write(*library, "changed.slvrlib");
    // Favorites print one-based. global[64] is 0 from SetUp, so the synthesizer's side reads 1,
    // while the library's 199 reads 200.
    const auto synthFavorites = juce::String(peer->global[64] + 1);

    // The exit code is 3 here, one per differing record.
    EXPECT_EQ(cli({"diff", file("changed.slvrlib")}), 3) << err.str();
    const auto lines = juce::StringArray::fromLines(juce::String(out.str()).trimEnd());
    ASSERT_EQ(lines.size(), 3) << out.str();
    // Program index 2 prints as 3, with the library's name before the synthesizer's.
    EXPECT_EQ(lines[0], "program\t3\tOurs\tTheirs");
    // An octave difference prints only its one-based number, here 6 for index 5.
    EXPECT_EQ(lines[1], "octave\t6");
    EXPECT_TRUE(lines[2].startsWith("favorites\t200 ")) << lines[2];
    EXPECT_TRUE(lines[2].contains("\t" + synthFavorites + " ")) << lines[2];
}

TEST_F(WriteChangesCliTest, AWriteCutShortSaysWhatWasWrittenAndTheRestFollowsLater)
{
    const auto library = changeFourProgramsAndRefuseTheLast();
    // With --changes only the four renamed programs are sent. The refusal at index 12 leaves 10
    // and 11 written, and the error lists them by one-based number and name.
    EXPECT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 1);
    EXPECT_NE(err.str().find("written before the failure: program 11 New 10, program 12 New 11\n"),
              std::string::npos)
        << err.str();

    peer->setScript(nullptr);
    peer->clearReceived();
    ASSERT_EQ(cli({"write", file("changed.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_EQ(peer->programDumpsReceived(), (std::vector<int>{12, 13}));
    EXPECT_TRUE(peerHolds(*library));
}

TEST_F(WriteChangesCliTest, AnotherUnitOnThePortIsNotTakenForTheOneTheHistoryKnows)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    // Another synthesizer on the same port: another member code, and a program of its own.
    std::copy_n("Other\0", 6, peer->programs[5].begin() + 4);
    // The universal identity request of the MIDI standard is answered with inquiryReply(0x42, 8,
    // 0) instead of the usual reply. The unit on the port therefore no longer matches the one the
    // history recorded.
    peer->setScript(
        [this](const Message& m, int, std::vector<Message> answer)
        {
            const auto inquiry = m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01;
            return inquiry ? std::vector<Message>{peer->inquiryReply(0x42, 8, 0)} : answer;
        });
    peer->clearReceived();
    ASSERT_EQ(cli({"write", file("lib.slvrlib"), "--changes", "--yes"}), 0) << err.str();
    EXPECT_TRUE(sent(0x1C)); // received first: the history knows nothing of this unit
    // After the fresh receive, program 5 is the only difference between the file and the other
    // unit's memory.
    EXPECT_EQ(peer->programDumpsReceived(), std::vector<int>{5});
}

TEST_F(WriteChangesCliTest, AToolKilledDuringAWriteOfChangesLeavesWhatItOverwroteInTheHistory)
{
    ASSERT_EQ(cli({"receive", file("lib.slvrlib")}), 0) << err.str();
    auto library = read("lib.slvrlib");
    for (const auto n : {20, 21, 22})
        library->getProgram(n).setProgramName("Mine " + juce::String(n));
    write(*library, "changed.slvrlib");
    // Edited on the panel since the receive: only the backup before the write holds these.
    for (const auto n : {20, 21, 22})
        std::copy_n(("Panel " + std::to_string(n)).c_str(), 9,
                    peer->programs[static_cast<size_t>(n)].begin() + 4);
    // Slowed replies leave time to kill the tool after its first dump and before it can finish.
    peer->setReplyLatency(300);
    peer->clearReceived();

    juce::ChildProcess tool;
    // The 0 stream flags capture no output. --in and --out name the peer's socket directly.
    ASSERT_TRUE(tool.start(juce::StringArray{SELVARINE_CLI_PATH, "write", file("changed.slvrlib"),
                                             "--changes", "--yes", "--in", juce::String(peer->path()),
                                             "--out", juce::String(peer->path())},
                           0));
    // Waits up to 30000 ms for the first program dump to reach the peer.
    ASSERT_TRUE(test_support::pumpUntil([this] { return !peer->programDumpsReceived().empty(); }, 30000));
    // Killed mid-write, the tool never completes, so the three panel names must already be in the
    // history from before the first dump.
    tool.kill();
    peer->setReplyLatency(0);

    ASSERT_EQ(cli({"find", "Panel"}, false), 0) << err.str();
    const auto found = juce::StringArray::fromLines(juce::String(out.str()).trimEnd());
    EXPECT_EQ(found.size(), 3) << out.str();
    for (const auto n : {20, 21, 22})
        EXPECT_TRUE(juce::String(out.str()).contains("Panel " + juce::String(n))) << out.str();
}
