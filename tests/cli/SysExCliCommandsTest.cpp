/*
 * Runs export-syx and import-syx through the fixture's run helper on a library whose 200 programs
 * are named "Sound 1" to "Sound 200" and whose fifth scale has one changed note. Exports are
 * checked by size and by byte content. Imports are checked by reading the written library back
 * with LibraryFileReader and by the report on standard output. A failing import must write no
 * file, print nothing to standard output and explain itself on standard error, with counts of what
 * it skipped or ignored.
 */
#include "cli/CliToolFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

#include <array>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class SysExCliCommandsTest : public test_support::CliToolFixture
{
protected:
    void SetUp() override
    {
        CliToolFixture::SetUp();
        auto library = std::make_unique<data::LibraryData>();
        for (int n = 0; n < data::LibraryData::numPrograms; ++n)
            library->getProgram(n).setProgramName("Sound " + juce::String(n + 1));
        // The changed note lets the round trip show that scale data survives, not just programs.
        library->getScaleTuning(4).setNote(9, 100);
        ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(folder.file("in.slvrlib")));
    }

    std::unique_ptr<data::LibraryData> read(const juce::String& name) const
    {
        auto library = std::make_unique<data::LibraryData>();
        EXPECT_EQ(0, file::LibraryFileReader(library.get()).read(folder.file(name)));
        return library;
    }
};

} // namespace

TEST_F(SysExCliCommandsTest, ExportThenImportRoundTripsByteExact)
{
    ASSERT_EQ(run({"export-syx", path("in.slvrlib"), path("all.syx")}), 0) << err.str();
    // 200 program dumps of 522 bytes, 6 scale dumps of 393 and 6 octave dumps of 45 give 104400 +
    // 2358 + 270 = 107028 bytes.
    EXPECT_EQ(folder.file("all.syx").getSize(), 200 * 522 + 6 * 393 + 6 * 45);
    ASSERT_EQ(run({"import-syx", path("all.syx"), path("back.slvrlib")}), 0) << err.str();
    EXPECT_EQ(out.str(), "Taken: 200 programs, 6 user scales, 6 user octaves.\n"
                         "Replaced: programs 1-200; user scales 1-6; user octaves 1-6.\n");
    ASSERT_EQ(run({"export-syx", path("back.slvrlib"), path("again.syx")}), 0) << err.str();
    juce::MemoryBlock first, second;
    folder.file("all.syx").loadFileAsData(first);
    folder.file("again.syx").loadFileAsData(second);
    // Exporting the imported library again gives the same bytes, so the import lost nothing the
    // export writes.
    EXPECT_EQ(first, second);
    EXPECT_EQ(read("back.slvrlib")->getScaleTuning(4).getNote(9), 100);
}

TEST_F(SysExCliCommandsTest, SelectedProgramsGoIntoABaseLibraryWithAReport)
{
    // Program numbers count from 1. The list order 3,1 does not matter, since the report later
    // names programs 1 and 3 in ascending order.
    ASSERT_EQ(run({"export-syx", path("in.slvrlib"), path("some.syx"), "--programs", "3,1"}), 0) << err.str();
    EXPECT_EQ(folder.file("some.syx").getSize(), 2 * 522);

    // A foreign message and stray bytes around the two dumps.
    juce::MemoryBlock bytes;
    folder.file("some.syx").loadFileAsData(bytes);
    juce::MemoryBlock junk;
    // A complete five-byte message from another maker, followed by two bytes that lie outside any
    // message.
    const uint8_t foreign[] = {0xF0, 0x43, 0x10, 0x00, 0xF7, 0x90, 0x3C};
    junk.append(foreign, sizeof foreign);
    junk.append(bytes.getData(), bytes.getSize());
    folder.file("junk.syx").replaceWithData(junk.getData(), junk.getSize());

    auto base = std::make_unique<data::LibraryData>();
    base->getProgram(1).setProgramName("Kept");
    ASSERT_EQ(0, file::LibraryFileWriter(base.get()).write(folder.file("base.slvrlib")));
    // --base starts from base.slvrlib, so slots the dump does not touch keep their content.
    ASSERT_EQ(run({"import-syx", path("junk.syx"), path("out.slvrlib"), "--base", path("base.slvrlib")}), 0)
        << err.str();
    // The foreign message counts as one skipped message, and the two trailing bytes 0x90 0x3C are
    // ignored.
    EXPECT_EQ(out.str(), "Taken: 2 programs, 0 user scales, 0 user octaves.\n"
                         "Replaced: programs 1, 3.\n"
                         "Skipped 1 messages: 1 from another maker.\n"
                         "Ignored 2 bytes outside messages.\n");
    const auto library = read("out.slvrlib");
    // Names are compared after trimEnd, so any trailing padding kept in the file does not matter.
    EXPECT_EQ(library->getProgram(0).getProgramName().trimEnd(), "Sound 1");
    EXPECT_EQ(library->getProgram(1).getProgramName().trimEnd(), "Kept");
    EXPECT_EQ(library->getProgram(2).getProgramName().trimEnd(), "Sound 3");
}

TEST_F(SysExCliCommandsTest, NothingUsableFailsAndWritesNothing)
{
    const uint8_t foreign[] = {0xF0, 0x43, 0x10, 0x00, 0xF7};
    folder.file("foreign.syx").replaceWithData(foreign, sizeof foreign);
    EXPECT_EQ(run({"import-syx", path("foreign.syx"), path("out.slvrlib")}), 1);
    EXPECT_EQ(err.str(), "selvarine-cli: " + path("foreign.syx") +
                             ": The file holds no program, tuning or favorites dump of the selvarine.\n"
                             "Skipped 1 messages: 1 from another maker.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());
    // Program 201 and program 0 lie outside 1 to 200 and are usage errors.
    EXPECT_EQ(run({"import-syx", path("foreign.syx"), path("out.slvrlib"), "--current-to", "201"}), 2);
    EXPECT_EQ(run({"export-syx", path("in.slvrlib"), path("x.syx"), "--programs", "0"}), 2);
}

// Each error names the file it is about, around the system's own text, and says what a user
// can do; nothing is written.
TEST_F(SysExCliCommandsTest, ErrorsNameTheFileAndTheirCause)
{
    folder.file("text.slvrlib").replaceWithText("just some text");
    folder.file("text.syx").replaceWithText("just some text");
    folder.file("empty.syx").create();
    // A fixed seed makes the noise the same on every run.
    juce::Random random(58147);
    juce::MemoryBlock noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(std::array<uint8_t, 1>{static_cast<uint8_t>(random.nextInt(0xF0))}.data(), 1);
    folder.file("noise.syx").replaceWithData(noise.getData(), noise.getSize());
    const juce::String nothingUsable =
        ": The file holds no program, tuning or favorites dump of the selvarine.\n";
    struct Case
    {
        juce::StringArray arguments;
        int status;
        juce::String error;
    };
    // Export failures name the output or the input file. An empty --programs list also prints the
    // command's usage. text.syx holds 14 bytes, all of them outside messages.
    const Case cases[] = {
        {{"export-syx", path("in.slvrlib"), path("missing/out.syx")},
         1,
         "selvarine-cli: " + path("missing/out.syx") + ": write error 2: Failed to access the file.\n"},
        {{"export-syx", path("text.slvrlib"), path("out.syx")},
         1,
         "selvarine-cli: " + path("text.slvrlib") +
             ": read error 14: The file is not supported format file.\n"},
        {{"export-syx", path("in.slvrlib"), path("out.syx"), "--programs", ""},
         2,
         "selvarine-cli: the program list is empty\n"
         "usage: selvarine-cli export-syx IN.slvrlib OUT.syx [--programs LIST]\n"},
        {{"import-syx", path("empty.syx"), path("out.slvrlib")},
         1,
         "selvarine-cli: " + path("empty.syx") + ": The SysEx file is empty.\n"},
        {{"import-syx", path("text.syx"), path("out.slvrlib")},
         1,
         "selvarine-cli: " + path("text.syx") + nothingUsable + "Ignored 14 bytes outside messages.\n"},
        {{"import-syx", path("noise.syx"), path("out.slvrlib")},
         1,
         "selvarine-cli: " + path("noise.syx") + nothingUsable},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments.joinIntoString(" "));
        EXPECT_EQ(run(c.arguments), c.status);
        // Random bytes go on with what they skipped; none of them says it took nothing.
        EXPECT_TRUE(juce::String(err.str()).startsWith(c.error)) << err.str();
        EXPECT_FALSE(juce::String(err.str()).contains("Taken")) << err.str();
        EXPECT_TRUE(out.str().empty()) << out.str();
        // No case leaves an output file behind.
        EXPECT_FALSE(folder.file("out.syx").exists());
        EXPECT_FALSE(folder.file("out.slvrlib").exists());
    }
}

// A FIFO is refused at once rather than waited on; a hostile 16 MiB file is counted, not kept.
TEST_F(SysExCliCommandsTest, AFifoIsRefusedAndAHostileFileIsCounted)
{
    const auto fifo = folder.file("pipe.syx");
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
    // The import runs on another thread, so a blocking open or read of the FIFO shows up as a
    // timeout instead of hanging the test.
    auto importing = std::async(std::launch::async,
                                [&] {
                                    return run({"import-syx", path("pipe.syx"), path("out.slvrlib")});
                                });
    if (importing.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
    {
        // A writer that comes and goes ends the wait, so the test reports rather than hangs.
        ::close(::open(fifo.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "the import waited on the FIFO";
    }
    // get() waits for the import to finish; if it was stuck, the writer opened above has released
    // it.
    EXPECT_EQ(importing.get(), 1);
    EXPECT_EQ(err.str(),
              "selvarine-cli: " + path("pipe.syx") +
                  ": The SysEx file is not a regular file (it is a pipe, a device or a folder) and is "
                  "not read.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());

    // 16 MiB of alternating 0xF0 and 0xF7 form 8388608 start-and-end pairs, each an empty message.
    std::vector<uint8_t> pairs(16 * 1024 * 1024);
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = i % 2 == 0 ? 0xF0 : 0xF7;
    folder.write("pairs.syx", pairs.data(), pairs.size());
    EXPECT_EQ(run({"import-syx", path("pairs.syx"), path("out.slvrlib")}), 1);
    // Every empty pair is counted as skipped, and with nothing usable left the import fails
    // without writing.
    EXPECT_EQ(err.str(), "selvarine-cli: " + path("pairs.syx") +
                             ": The file holds no program, tuning or favorites dump of the selvarine.\n"
                             "Skipped 8388608 messages: 8388608 empty.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());
}
