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
