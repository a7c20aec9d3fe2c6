#include "cli/CliToolFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"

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
    EXPECT_EQ(folder.file("all.syx").getSize(), 200 * 522 + 6 * 393 + 6 * 45);
    ASSERT_EQ(run({"import-syx", path("all.syx"), path("back.slvrlib")}), 0) << err.str();
    EXPECT_EQ(out.str(), "Taken: 200 programs, 6 user scales, 6 user octaves.\n");
    ASSERT_EQ(run({"export-syx", path("back.slvrlib"), path("again.syx")}), 0) << err.str();
    juce::MemoryBlock first, second;
    folder.file("all.syx").loadFileAsData(first);
    folder.file("again.syx").loadFileAsData(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(read("back.slvrlib")->getScaleTuning(4).getNote(9), 100);
}

TEST_F(SysExCliCommandsTest, SelectedProgramsGoIntoABaseLibraryWithAReport)
{
    ASSERT_EQ(run({"export-syx", path("in.slvrlib"), path("some.syx"), "--programs", "3,1"}), 0) << err.str();
    EXPECT_EQ(folder.file("some.syx").getSize(), 2 * 522);

    // A foreign message and stray bytes around the two dumps.
    juce::MemoryBlock bytes;
    folder.file("some.syx").loadFileAsData(bytes);
    juce::MemoryBlock junk;
    const uint8_t foreign[] = {0xF0, 0x43, 0x10, 0x00, 0xF7, 0x90, 0x3C};
    junk.append(foreign, sizeof foreign);
    junk.append(bytes.getData(), bytes.getSize());
    folder.file("junk.syx").replaceWithData(junk.getData(), junk.getSize());

    auto base = std::make_unique<data::LibraryData>();
    base->getProgram(1).setProgramName("Kept");
    ASSERT_EQ(0, file::LibraryFileWriter(base.get()).write(folder.file("base.slvrlib")));
    ASSERT_EQ(run({"import-syx", path("junk.syx"), path("out.slvrlib"), "--base", path("base.slvrlib")}), 0)
        << err.str();
    EXPECT_EQ(out.str(), "Taken: 2 programs, 0 user scales, 0 user octaves.\n"
                         "Skipped 1 messages: 1 from another maker.\n"
                         "Ignored 2 bytes outside messages.\n");
    const auto library = read("out.slvrlib");
    EXPECT_EQ(library->getProgram(0).getProgramName().trimEnd(), "Sound 1");
    EXPECT_EQ(library->getProgram(1).getProgramName().trimEnd(), "Kept");
    EXPECT_EQ(library->getProgram(2).getProgramName().trimEnd(), "Sound 3");
}

TEST_F(SysExCliCommandsTest, NothingUsableFailsAndWritesNothing)
{
    const uint8_t foreign[] = {0xF0, 0x43, 0x10, 0x00, 0xF7};
    folder.file("foreign.syx").replaceWithData(foreign, sizeof foreign);
    EXPECT_EQ(run({"import-syx", path("foreign.syx"), path("out.slvrlib")}), 1);
    EXPECT_EQ(err.str(),
              "selvarine-cli: The file holds no program, tuning or favorites dump of the selvarine.\n"
              "Taken: 0 programs, 0 user scales, 0 user octaves.\n"
              "Skipped 1 messages: 1 from another maker.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());
    EXPECT_EQ(run({"import-syx", path("foreign.syx"), path("out.slvrlib"), "--current-to", "201"}), 2);
    EXPECT_EQ(run({"export-syx", path("in.slvrlib"), path("x.syx"), "--programs", "0"}), 2);
}

// A FIFO is refused at once rather than waited on; a hostile 16 MiB file is counted, not kept.
TEST_F(SysExCliCommandsTest, AFifoIsRefusedAndAHostileFileIsCounted)
{
    const auto fifo = folder.file("pipe.syx");
    ASSERT_EQ(::mkfifo(fifo.getFullPathName().toRawUTF8(), 0600), 0);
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
    EXPECT_EQ(importing.get(), 1);
    EXPECT_EQ(err.str(), "selvarine-cli: The SysEx file is not a regular file (it is a pipe, a device or a "
                         "folder) and is not read.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());

    std::vector<uint8_t> pairs(16 * 1024 * 1024);
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = i % 2 == 0 ? 0xF0 : 0xF7;
    folder.write("pairs.syx", pairs.data(), pairs.size());
    EXPECT_EQ(run({"import-syx", path("pairs.syx"), path("out.slvrlib")}), 1);
    EXPECT_EQ(err.str(),
              "selvarine-cli: The file holds no program, tuning or favorites dump of the selvarine.\n"
              "Taken: 0 programs, 0 user scales, 0 user octaves.\n"
              "Skipped 8388608 messages: 8388608 empty.\n");
    EXPECT_FALSE(folder.file("out.slvrlib").exists());
}
