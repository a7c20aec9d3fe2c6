/*
 * Drives the command-line tool through the fixture's run helper on files in a scratch folder, and
 * checks exit codes, standard output and standard error for the new, info, convert and
 * import-scala commands. Status 0 means success, 1 a failed file operation and 2 a command line
 * that cannot be carried out; error text starts with the tool's name. Libraries come from the new
 * command or straight from LibraryFileWriter, and the tab-separated lines of info show what they
 * hold.
 */
#include "cli/CliToolFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"

#include <gtest/gtest.h>

namespace
{

class FileCliCommandsTest : public test_support::CliToolFixture
{
};

TEST_F(FileCliCommandsTest, NewWritesALibraryThatInfoLists)
{
    ASSERT_EQ(run({"new", path("a.slvrlib")}), 0) << err.str();
    ASSERT_EQ(run({"info", path("a.slvrlib")}), 0) << err.str();
    const auto lines = outLines();
    // info prints a kind line and then one line per program at indexes 1 to 200, so favorites is
    // index 201, the six scale lines are 202 to 207 and the six octave lines are 208 to 213.
    EXPECT_EQ(lines[0], "kind\tlibrary");
    EXPECT_EQ(lines[1], "program\t1\tInit Program\tPOLY\tSAW\tSAW\tPITCH BEND\tEqual Temp");
    EXPECT_EQ(lines[201], "favorites\t0 35 67 95 108 136 151 176");
    EXPECT_TRUE(lines[202].startsWith("scale\t1\t000000010000020000"));
    EXPECT_EQ(lines[208], "octave\t1\t000000010000020000030000040000050000060000070000080000090000"
                          "0a00000b0000");
    // new makes only libraries, so asking it for a .slvrprog file is a usage error.
    EXPECT_EQ(run({"new", path("a.slvrprog")}), 2);
}

TEST_F(FileCliCommandsTest, NewKeepsAnExistingFileAndAMissingInputIsNamedMissing)
{
    const auto existing = folder.file("kept.slvrlib");
    ASSERT_TRUE(existing.replaceWithText("mine"));
    // Without --force an existing file is refused with status 1, the message points to --force,
    // and the file's text stays as it was.
    EXPECT_EQ(run({"new", path("kept.slvrlib")}), 1);
    EXPECT_TRUE(juce::String(err.str()).contains("--force")) << err.str();
    EXPECT_EQ("mine", existing.loadFileAsString());
    ASSERT_EQ(run({"new", "--force", path("kept.slvrlib")}), 0) << err.str();
    EXPECT_EQ(run({"info", path("kept.slvrlib")}), 0) << err.str();

    // Every command that reads a file reports a missing input with the same "no such file" prefix.
    for (const juce::StringArray& command :
         {juce::StringArray{"info", path("gone.slvrlib")},
          juce::StringArray{"convert", path("gone.slvrlib"), path("b.slvrlib")},
          juce::StringArray{"import-scala", path("gone.scl"), path("t.slvrtuns")}})
    {
        EXPECT_EQ(run(command), 1) << command[0];
        EXPECT_TRUE(juce::String(err.str()).startsWith("selvarine-cli: no such file: ")) << err.str();
    }
}

TEST_F(FileCliCommandsTest, ConvertExtractsTheChosenProgramAndTuning)
{
    auto library = std::make_unique<data::LibraryData>();
    library->getProgram(4).setProgramName("Fifth");
    library->getProgram(4).setTuning(134);
    library->getScaleTuning(1).setNote(0, 5);
    ASSERT_EQ(file::LibraryFileWriter(library.get()).write(folder.file("l.slvrlib")), 0);

    // Program and scale numbers on the command line count from 1: --program 5 picks getProgram(4),
    // and --scale 2 picks getScaleTuning(1), whose first note was set to 5.
    ASSERT_EQ(run({"convert", path("l.slvrlib"), path("p.slvrprog"), "--program", "5"}), 0) << err.str();
    ASSERT_EQ(run({"info", path("p.slvrprog")}), 0);
    EXPECT_EQ(outLines()[1], "program\t1\tFifth\tPOLY\tSAW\tSAW\tPITCH BEND\tUserOctave1");

    ASSERT_EQ(run({"convert", path("l.slvrlib"), path("s.slvrtuns"), "--scale", "2"}), 0) << err.str();
    ASSERT_EQ(run({"info", path("s.slvrtuns")}), 0);
    EXPECT_TRUE(outLines()[1].startsWith("scale\t1\t050000"));

    ASSERT_EQ(run({"convert", path("l.slvrlib"), path("copy.slvrlib")}), 0) << err.str();
    // Converting a .slvrtuns into a library, and asking for a program past 200, are both usage
    // errors.
    EXPECT_EQ(run({"convert", path("s.slvrtuns"), path("x.slvrlib")}), 2);
    EXPECT_EQ(run({"convert", path("l.slvrlib"), path("p.slvrprog"), "--program", "201"}), 2);
}

// A name read from a file could otherwise steer the terminal or split a line.
TEST_F(FileCliCommandsTest, NamesFromFilesArePrintedWithControlCharactersEscaped)
{
    auto library = std::make_unique<data::LibraryData>();
    library->getProgram(0).setProgramName(juce::String("A\x1b[2J\tB\\\nC"));
    ASSERT_EQ(file::LibraryFileWriter(library.get()).write(folder.file("l.slvrlib")), 0);
    ASSERT_EQ(run({"info", path("l.slvrlib")}), 0) << err.str();
    // Each control character and the backslash become a \x escape with two hex digits: ESC becomes
    // \x1b, tab \x09, backslash \x5c and newline \x0a. The printable "[2J" stays as it is.
    EXPECT_TRUE(outLines()[1].startsWith("program\t1\tA\\x1b[2J\\x09B\\x5c\\x0aC\tPOLY")) << outLines()[1];
}

TEST_F(FileCliCommandsTest, ErrorsNameTheirCodeAndMessage)
{
    folder.file("bad.slvrlib").replaceWithText("not an archive");
    EXPECT_EQ(run({"info", path("bad.slvrlib")}), 1);
    EXPECT_EQ(err.str(), "selvarine-cli: " + path("bad.slvrlib") +
                             ": read error 14: The file is not supported format file.\n");

    ASSERT_EQ(run({"new", path("a.slvrlib")}), 0);
    folder.file("dir.slvrlib").createDirectory();
    // A folder standing where the output file should go makes the write fail with status 1.
    EXPECT_EQ(run({"convert", path("a.slvrlib"), path("dir.slvrlib")}), 1);
    EXPECT_EQ(err.str(),
              "selvarine-cli: " + path("dir.slvrlib") + ": write error 2: Failed to access the file.\n");
    EXPECT_EQ(run({"info"}), 2);
}

} // namespace
