#include "cli/CliText.h"
#include "cli/CliToolFixture.h"
#include "data/LibraryData.h"
#include "file/LibraryFileWriter.h"
#include "midi/protocol/SysExExporter.h"

#include <gtest/gtest.h>

namespace
{

class PrintedFileTextTest : public test_support::CliToolFixture
{
protected:
    PrintedFileTextTest() : CliToolFixture(true) {}

    // Nothing that could steer a terminal or break a line: control characters other
    // than the tabs between fields and the line ends are escaped.
    static void expectNoControlCharacters(const std::string& text)
    {
        for (const auto c : text)
            EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                << "control character " << static_cast<int>(c) << " in:\n"
                << text;
    }
};

} // namespace

TEST(CliTextTest, ControlCharactersAndBackslashesAreEscaped)
{
    EXPECT_EQ(cli::CliText::printable(juce::String("a\x1b[2J\tb\\c\n") + juce::String::charToString(0x9b)),
              "a\\x1b[2J\\x09b\\x5cc\\x0a\\x9b");
    EXPECT_EQ(cli::CliText::printable(juce::StringArray{"x\ry", "z"}, ", "), "x\\x0dy, z");
}

// A name from a crafted .syx file, and a path, carry terminal escapes and line ends:
// find and history print them escaped, as info and diff do.
TEST_F(PrintedFileTextTest, FindAndHistoryEscapeNamesAndPaths)
{
    auto library = std::make_unique<data::LibraryData>();
    library->getProgram(4).setProgramName("Evil\n\x1b]0;x\x07");
    const auto bytes = midi::SysExExporter::exportPrograms(*library, {4}, 0);
    folder.write("crafted.syx", bytes.data(), bytes.size());
    const auto saved = folder.file("lib\x1b[2J\n.slvrlib").getFullPathName();
    const auto escapedPath = cli::CliText::printable(saved);
    ASSERT_EQ(run({"import-syx", folder.file("crafted.syx").getFullPathName(), saved}), 0) << err.str();

    ASSERT_EQ(run({"find", "evil"}), 0) << err.str();
    EXPECT_TRUE(juce::String(out.str()).endsWith("\t5\tEvil\\x0a\\x1b]0;x\\x07\n")) << out.str();
    expectNoControlCharacters(out.str());

    ASSERT_EQ(run({"history"}), 0) << err.str();
    EXPECT_TRUE(juce::String(out.str()).contains("\tsave\t" + escapedPath + "\t")) << out.str();
    expectNoControlCharacters(out.str());

    ASSERT_EQ(run({"history", "add", saved}), 0) << err.str();
    EXPECT_TRUE(juce::String(out.str()).endsWith("\t" + escapedPath + "\n")) << out.str();
    expectNoControlCharacters(out.str());

    const auto missing = folder.file("gone\x1b[31m.slvrlib").getFullPathName();
    EXPECT_EQ(run({"history", "add", missing}), 1);
    EXPECT_TRUE(
        juce::String(err.str()).startsWith("selvarine-cli: " + cli::CliText::printable(missing) + ": "))
        << err.str();
    expectNoControlCharacters(err.str());
    EXPECT_EQ(run({"info", missing}), 1);
    EXPECT_EQ(err.str(), "selvarine-cli: no such file: " + cli::CliText::printable(missing) + "\n");
}
