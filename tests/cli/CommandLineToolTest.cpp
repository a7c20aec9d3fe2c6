#include "cli/CommandLineTool.h"

#include <gtest/gtest.h>
#include <sstream>

using cli::CommandLineTool;

TEST(CommandLineTool, PrintsVersion)
{
    std::ostringstream out, err;
    EXPECT_EQ(0, CommandLineTool::run({"selvarine-cli", "--version"}, out, err));
    EXPECT_EQ("selvarine Sound Librarian 1.2.0\n", out.str());
}

TEST(CommandLineTool, UnknownCommandIsUsageError)
{
    std::ostringstream out, err;
    EXPECT_EQ(CommandLineTool::usageError,
              CommandLineTool::run({"selvarine-cli", "no-such-command"}, out, err));
    EXPECT_NE(std::string::npos, err.str().find("unknown command"));
}

// Every command is a process of its own, and loading a library costs each of them: the
// tool must not load the font, image and display libraries that only the program's
// windows use.
TEST(CommandLineTool, TheToolLoadsNoFontImageOrDisplayLibrary)
{
    juce::ChildProcess readelf;
    ASSERT_TRUE(readelf.start(juce::StringArray{"readelf", "--dynamic", SELVARINE_CLI_PATH}));
    const auto dynamic = readelf.readAllProcessOutput();
    ASSERT_TRUE(dynamic.contains("libc.so")) << dynamic;
    for (const auto* library : {"libfreetype", "libfontconfig", "libpng", "libjpeg", "libX11"})
        EXPECT_FALSE(dynamic.contains(library)) << library << " is loaded:\n" << dynamic;
    // SQLite and the C++ runtime come from the system's shared libraries, which its security
    // fixes reach.
    for (const auto* library : {"libsqlite3.so", "libstdc++.so"})
        EXPECT_TRUE(dynamic.contains(library)) << library << " is not loaded:\n" << dynamic;
}
