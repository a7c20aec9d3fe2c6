/*
 * Checks the Scala export, which writes a scale file of cent values and a keyboard map file, both
 * with CRLF line ends. The expected texts pin every header line of both files. The tests also
 * check that an existing file is replaced and that an unwritable path is reported with a nonzero
 * code. The last test installs a FileReplacer hook that hands back no output stream, to show that
 * a failed write keeps the old file.
 */
#include "base/FileReplacer.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"
#include "file/scala/ScalaTuningCalculator.h"
#include "file/scala/ScalaTuningExporter.h"

#include <gtest/gtest.h>

using file::ScalaTuningExporter;

namespace
{

// Reads a written file and checks that it ends in CRLF and that no CR or LF appears outside a CRLF
// pair, then returns its lines. Splitting on both characters leaves an empty token between each CR
// and LF, which removeEmptyStrings drops.
juce::StringArray linesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE(file.loadFileAsData(bytes));
    const auto text = bytes.toString();
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_FALSE(text.replace("\r\n", "").containsAnyOf("\r\n"));
    juce::StringArray lines;
    lines.addTokens(text.dropLastCharacters(2), "\r\n", "");
    lines.removeEmptyStrings(false);
    return lines;
}

class ScalaExport : public ::testing::Test
{
protected:
    // Temporary paths whose extensions mark a scale and a keyboard map.
    juce::TemporaryFile scl{".scl"};
    juce::TemporaryFile kbm{".kbm"};
};

} // namespace

TEST_F(ScalaExport, InitialScaleTuningAsInTheWorkedExample)
{
    // One value per key; with a zero fraction, key i gives i × 100 cents.
    std::vector<int> cents;
    for (int i = 0; i < 128; ++i)
        cents.push_back(ScalaTuningExporter::toCents(i, 0));
    // The file lists each value minus the first for keys 1 to 127, then the period passed last. So
    // the 128 lines run 100, 200, … 12700, 12800, and the first value appears only as the offset.
    ASSERT_EQ(0, ScalaTuningExporter::writeScale(scl.getFile(), cents, 12800));

    juce::StringArray expected{"! " + scl.getFile().getFileName(), "!", " Export tavernode Librarian File",
                               "128", "!"};
    for (int i = 1; i <= 128; ++i)
        expected.add(" " + juce::String(i * 100) + ".000000");
    expected.add("! Offset:0.000000");
    EXPECT_EQ(expected, linesOf(scl.getFile()));

    // A map of 128 keys starting at note 0, each key on its own degree, with note 69 at 440.
    ASSERT_EQ(0, ScalaTuningExporter::writeMap(kbm.getFile(), 128, 0));
    juce::StringArray expectedMap{"! " + kbm.getFile().getFileName(),
                                  "! Export tavernode Librarian File",
                                  "! Size of map:",
                                  "128",
                                  "! First MIDI note number to retune:",
                                  "0",
                                  "! Last MIDI note number to retune:",
                                  "127",
                                  "! Middle note where scale degree 0 is mapped to:",
                                  "60",
                                  "! Reference note for which frequency is given:",
                                  " 69",
                                  "! Frequency to tune the above note to (floating point e,g 440.0):",
                                  " 440.000000",
                                  "! Scale degree to consider as formal octave:",
                                  "128",
                                  "! Mapping."};
    for (int k = 0; k < 128; ++k)
        expectedMap.add(" " + juce::String(k));
    EXPECT_EQ(expectedMap, linesOf(kbm.getFile()));
}

TEST_F(ScalaExport, FiftyCentOffsetUsesSinglePrecisionFrequency)
{
    // The fraction is counted in 16384ths of a semitone, so 8192 is half a semitone, that is 50
    // cents.
    EXPECT_EQ(50, ScalaTuningExporter::toCents(0, 8192));
    ASSERT_EQ(0, ScalaTuningExporter::writeScale(scl.getFile(), {50, 150}, 1200));
    const auto lines = linesOf(scl.getFile());
    EXPECT_EQ(" 100.000000", lines[5]);
    EXPECT_EQ("! Offset:50.000000", lines.strings.getLast());

    ASSERT_EQ(0, ScalaTuningExporter::writeMap(kbm.getFile(), 12, 50));
    const auto map = linesOf(kbm.getFile());
    EXPECT_EQ(" 69", map[11]);
    // The frequency is 440 raised by the 50-cent offset: 440 × 2^(50/1200) ≈ 452.893; the exact
    // digits pin the precision the test name states.
    EXPECT_EQ(" 452.892975", map[13]);
}

TEST_F(ScalaExport, ReplacesAnExistingFileAndReportsAnUnwritablePath)
{
    ASSERT_TRUE(scl.getFile().replaceWithText("old text that is longer than nothing"));
    ASSERT_EQ(0, ScalaTuningExporter::writeScale(scl.getFile(), {0}, 1200));
    EXPECT_FALSE(scl.getFile().loadFileAsString().contains("old text"));
    // A path in a folder that does not exist is reported with 2.
    EXPECT_EQ(2, ScalaTuningExporter::writeScale(juce::File("/nonexistent-dir/x.scl"), {0}, 1200));
}

TEST_F(ScalaExport, FailedExportKeepsTheExistingFile)
{
    ASSERT_TRUE(scl.getFile().replaceWithText("old"));
    base::FileReplacer::ScopedHooks hooks(
        {[](const juce::File&) { return std::unique_ptr<juce::OutputStream>(); }, {}});
    // With no stream to write to, the export returns nonzero and the old content stays as it was.
    EXPECT_NE(0, ScalaTuningExporter::writeScale(scl.getFile(), {0}, 1200));
    EXPECT_EQ("old", scl.getFile().loadFileAsString());
}
