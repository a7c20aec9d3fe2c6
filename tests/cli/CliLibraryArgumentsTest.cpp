/*
 * Checks the parsing of numeric command-line options: parseNumber on its own, then the status and
 * message the tool gives when a command's number falls outside its range. The fixture gives each
 * test its own data folder. Its SetUp writes a default library to in.slvrlib and exports it to
 * in.syx, so every command has valid inputs and only the option under test can fail.
 */
#include "cli/CliLibraryArguments.h"
#include "cli/CliToolFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"

#include <gtest/gtest.h>

namespace
{

class CliNumberOptionsTest : public test_support::CliToolFixture
{
protected:
    // true gives the fixture its own data folder, so the commands' history stays inside the
    // temporary folder.
    CliNumberOptionsTest() : CliToolFixture(true) {}

    void SetUp() override
    {
        CliToolFixture::SetUp();
        const auto library = std::make_unique<data::LibraryData>();
        ASSERT_EQ(0, file::LibraryFileWriter(library.get()).write(folder.file("in.slvrlib")));
        // in.syx is made by the tool's own export, so the import cases read a file of the form the
        // tool produces.
        ASSERT_EQ(run({"export-syx", path("in.slvrlib"), path("in.syx")}), 0) << err.str();
    }
};

} // namespace

TEST(CliNumberParseTest, OnlyDigitsWithinTheRange)
{
    struct Case
    {
        const char* text;
        std::optional<int> number;
    };
    // Only plain decimal digits within 1..200 pass; leading zeros are allowed ("007" is 7). Signs,
    // spaces, a decimal point, hex, the empty string and values past 200 give nullopt. 4294967297
    // is 2^32 + 1, which a parse that wraps at 32 bits would read as 1.
    const Case cases[] = {
        {"1", 1},
        {"200", 200},
        {"007", 7},
        {"0", std::nullopt},
        {"201", std::nullopt},
        {"4294967297", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"5.0", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::parseNumber(c.text, 1, 200), c.number) << c.text;
}

// The framework's parse wraps, so 4294967297 was once taken as 1.
TEST_F(CliNumberOptionsTest, ANumberOutOfRangeIsAnErrorNamingTheRange)
{
    struct Case
    {
        juce::StringArray args;
        const char* error;
    };
    // Programs run 1..200, scales and octaves 1..6; export-scala and export-syx also print their
    // usage line. 4294967302 is 2^32 + 6, which would wrap to the valid octave 6.
    const Case cases[] = {
        {{"import-syx", path("in.syx"), path("o.slvrlib"), "--current-to", "4294967297"},
         "selvarine-cli: --current-to needs a number from 1 to 200, not '4294967297'\n"},
        {{"import-syx", path("in.syx"), path("o.slvrlib"), "--current-to", "0"},
         "selvarine-cli: --current-to needs a number from 1 to 200, not '0'\n"},
        {{"import-syx", path("in.syx"), path("o.slvrlib"), "--current-to", "-3"},
         "selvarine-cli: --current-to needs a number from 1 to 200, not '-3'\n"},
        {{"convert", path("in.slvrlib"), path("o.slvrprog"), "--program", "4294967297"},
         "selvarine-cli: --program needs a number from 1 to 200, not '4294967297'\n"},
        {{"convert", path("in.slvrlib"), path("o.slvrtuns"), "--scale", "4294967297"},
         "selvarine-cli: --scale needs a number from 1 to 6, not '4294967297'\n"},
        {{"convert", path("in.slvrlib"), path("o.slvrtuno"), "--octave", "7"},
         "selvarine-cli: --octave needs a number from 1 to 6, not '7'\n"},
        {{"export-scala", path("in.slvrlib"), "--scale", "4294967297", path("o.scl"), path("o.kbm")},
         "selvarine-cli: --scale needs a number from 1 to 6, not '4294967297'\n"
         "usage: selvarine-cli export-scala TUNINGFILE|LIBFILE --scale N|LIBFILE --octave N OUT.scl "
         "OUT.kbm\n"},
        {{"export-scala", path("in.slvrlib"), "--octave", "4294967302", path("o.scl"), path("o.kbm")},
         "selvarine-cli: --octave needs a number from 1 to 6, not '4294967302'\n"
         "usage: selvarine-cli export-scala TUNINGFILE|LIBFILE --scale N|LIBFILE --octave N OUT.scl "
         "OUT.kbm\n"},
        {{"export-syx", path("in.slvrlib"), path("o.syx"), "--programs", "1,4294967297"},
         "selvarine-cli: bad program range '4294967297' (programs are 1-200)\n"
         "usage: selvarine-cli export-syx IN.slvrlib OUT.syx [--programs LIST]\n"},
    };
    for (const auto& c : cases)
    {
        // Each bad number must give the usage status, and stderr must match exactly, with no other
        // output.
        EXPECT_EQ(run(c.args), cli::status::usage) << c.args.joinIntoString(" ");
        EXPECT_EQ(err.str(), c.error);
    }
    // No rejected command may create its output file.
    for (const auto* name : {"o.slvrlib", "o.slvrprog", "o.slvrtuns", "o.slvrtuno", "o.scl", "o.syx"})
        EXPECT_FALSE(folder.file(name).exists()) << name;

    // The top of each range, 200 and 6, is accepted, so the limits are inclusive.
    EXPECT_EQ(run({"import-syx", path("in.syx"), path("o.slvrlib"), "--current-to", "200"}), 0) << err.str();
    EXPECT_EQ(run({"convert", path("in.slvrlib"), path("o.slvrtuno"), "--octave", "6"}), 0) << err.str();
    EXPECT_EQ(run({"export-scala", path("in.slvrlib"), "--scale", "6", path("o.scl"), path("o.kbm")}), 0)
        << err.str();
}
