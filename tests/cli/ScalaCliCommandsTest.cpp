/*
 * Runs the import-scala and export-scala commands in process through CommandLineTool::run.
 * Standard output and error are captured in string streams, and all files live in a new temporary
 * folder that is removed after each test. Scala .scl scales and .kbm keyboard maps are written as
 * text, converted to and from the tool's tuning and library files, and checked line by line.
 */
#include "TestSupport.h"
#include "cli/CommandLineTool.h"
#include "data/LibraryData.h"
#include "data/OctaveTuningData.h"
#include "file/LibraryFileWriter.h"
#include "file/OctaveTuningFileReader.h"

#include <gtest/gtest.h>
#include <sstream>

using cli::CommandLineTool;

namespace
{

class ScalaCliCommands : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(directory.createDirectory()); }
    void TearDown() override
    {
        directory.deleteRecursively();
        // Singletons the tool creates are reset so no state carries into the next test.
        test_support::resetSingletons();
    }

    int run(juce::StringArray args)
    {
        out.str({});
        err.str({});
        // The tool expects the program name as its first argument, as in argv.
        args.insert(0, "selvarine-cli");
        return CommandLineTool::run(args, out, err);
    }

    juce::String path(const juce::String& name) const
    {
        return directory.getChildFile(name).getFullPathName();
    }

    juce::StringArray lines(const juce::String& name) const
    {
        juce::StringArray result;
        result.addLines(directory.getChildFile(name).loadFileAsString());
        // Blank lines are dropped, so the indexes used below count only lines with text.
        result.removeEmptyStrings();
        return result;
    }

    juce::File directory =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("scala-cli", "");
    std::ostringstream out, err;
};

} // namespace

TEST_F(ScalaCliCommands, ImportThenExportAScaleTuning)
{
    ASSERT_TRUE(
        directory.getChildFile("in.scl").replaceWithText("! in.scl\n!\nthree\n 3\n!\n 100.0\n3/2\n2\n"));
    ASSERT_EQ(0, run({"import-scala", path("in.scl"), path("t.slvrtuns")})) << err.str();
    ASSERT_EQ(0, run({"export-scala", path("t.slvrtuns"), path("out.scl"), path("out.kbm")})) << err.str();

    const auto scl = lines("out.scl");
    EXPECT_EQ("! out.scl", scl[0]);
    // The exported scale lists 128 notes.
    EXPECT_EQ("128", scl[3]);
    EXPECT_EQ(" 100.000000", scl[5]);
    // 3/2 is about 701.955 cents. It is stored as 702 whole cents, which is what comes back out.
    EXPECT_EQ(" 702.000000", scl[6]);
    EXPECT_EQ(" 1200.000000", scl[7]);
    EXPECT_EQ("! Offset:0.000000", scl[scl.size() - 1]);
    EXPECT_EQ(" 440.000000", lines("out.kbm")[13]);
}

TEST_F(ScalaCliCommands, ImportThroughAMapIntoAnOctaveFile)
{
    // The lines follow the Scala keyboard map order: map size 1, first note 0, last note 127,
    // middle note 60, reference note 68, frequency 440, octave degree 1, then the single mapped
    // degree 0.
    ASSERT_TRUE(directory.getChildFile("m.kbm").replaceWithText("1\n0\n127\n60\n68\n440.0\n1\n0\n"));
    // A scale of one degree at 100 cents.
    ASSERT_TRUE(directory.getChildFile("in.scl").replaceWithText("d\n1\n100.0\n"));
    ASSERT_EQ(0, run({"import-scala", path("in.scl"), "--map", path("m.kbm"), path("t.slvrtuno")}))
        << err.str();

    // Each of the twelve octave notes comes out as its index plus one.
    data::OctaveTuningData octave;
    ASSERT_EQ(0, file::OctaveTuningFileReader(&octave).read(directory.getChildFile("t.slvrtuno")));
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(n + 1, octave.getNote(n)) << n;
}

TEST_F(ScalaCliCommands, ExportsAUserOctaveOfALibraryFile)
{
    data::LibraryData library;
    // --octave 2 counts from 1 and picks getOctaveTuning(1), whose first note was set to 0x7f.
    library.getOctaveTuning(1).setNote(0, 0x7f);
    ASSERT_EQ(0, file::LibraryFileWriter(&library).write(directory.getChildFile("lib.slvrlib")));
    ASSERT_EQ(0, run({"export-scala", path("lib.slvrlib"), "--octave", "2", path("o.scl"), path("o.kbm")}))
        << err.str();
    EXPECT_EQ("! Offset:-100.000000", lines("o.scl")[17]);
    EXPECT_EQ(" 70", lines("o.kbm")[11]);
}

TEST_F(ScalaCliCommands, ErrorsAndUsage)
{
    EXPECT_EQ(1, run({"import-scala", path("missing.scl"), path("t.slvrtuns")}));
    EXPECT_TRUE(juce::String(err.str()).startsWith("selvarine-cli: no such file: "));
    // A failed import creates no output file.
    EXPECT_FALSE(directory.getChildFile("t.slvrtuns").exists());

    // The file announces two notes but gives one, which is read error 32.
    ASSERT_TRUE(directory.getChildFile("bad.scl").replaceWithText("d\n2\n100.0\n"));
    EXPECT_EQ(1, run({"import-scala", path("bad.scl"), path("t.slvrtuns")}));
    EXPECT_TRUE(juce::String(err.str()).startsWith("selvarine-cli: " + path("bad.scl") + ": read error 32: "))
        << err.str();

    ASSERT_TRUE(directory.getChildFile("good.scl").replaceWithText("d\n1\n2/1\n"));
    // Output into a missing folder fails with a write error that names that path.
    EXPECT_EQ(1, run({"import-scala", path("good.scl"), path("no-such-dir/t.slvrtuns")}));
    EXPECT_TRUE(juce::String(err.str()).startsWith("selvarine-cli: " + path("no-such-dir/t.slvrtuns") +
                                                   ": write error "))
        << err.str();

    // Each of these is a usage error: no output, an output of an unknown kind, an export without a
    // .kbm path, scale 7 of the library's six, and a library export with no scale or octave
    // chosen.
    for (const auto& args :
         {juce::StringArray{"import-scala", path("good.scl")},
          juce::StringArray{"import-scala", path("good.scl"), path("t.txt")},
          juce::StringArray{"export-scala", path("t.slvrtuns"), path("o.scl")},
          juce::StringArray{"export-scala", path("lib.slvrlib"), "--scale", "7", "a.scl", "a.kbm"},
          juce::StringArray{"export-scala", path("lib.slvrlib"), "a.scl", "a.kbm"}})
        EXPECT_EQ(CommandLineTool::usageError, run(args)) << args.joinIntoString(" ");

    // --help after a command prints that command's usage to standard output with status 0.
    EXPECT_EQ(0, run({"import-scala", "--help"}));
    EXPECT_TRUE(juce::String(out.str()).contains("import-scala IN.scl"));
}
