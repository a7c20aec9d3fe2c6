/*
 * Tests how CommandLineArguments splits a command line, and that join followed by split gives back
 * the original arguments.
 */
#include "application/CommandLineArguments.h"

#include <gtest/gtest.h>

using application::CommandLineArguments;

namespace
{

// Double quotes group text and are removed, a backslash before a quote makes the quote literal,
// two backslashes before a quote give one backslash, and other backslashes stay as written. Two
// spaces give an empty argument, while a trailing space gives none.
TEST(CommandLineArgumentsTest, SplitsAtSpacesOutsideDoubleQuotes)
{
    const struct
    {
        const char* commandLine;
        juce::StringArray arguments;
    } cases[] = {
        {R"(-NS x "/a b/My Songs.slvrlib")", {"-NS", "x", "/a b/My Songs.slvrlib"}},
        {R"(a""b "c"d)", {"ab", "cd"}},
        {"a  b ", {"a", "", "b"}},
        {R"(C:\dir\file.slvrlib \\server\x)", {R"(C:\dir\file.slvrlib)", R"(\\server\x)"}},
        {R"("My \"best\" Songs" a\"b)", {R"(My "best" Songs)", R"(a"b)"}},
        {R"("dir\\" b c\\\"d)", {R"(dir\)", "b", R"(c\"d)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.arguments, CommandLineArguments::split(c.commandLine)) << c.commandLine;
}

// The list covers spaces, embedded quotes, trailing backslashes, a trailing space, a lone quote,
// an empty string and non-ASCII text; quote leaves a plain word unquoted.
TEST(CommandLineArgumentsTest, JoinedArgumentsSplitBackWhole)
{
    const juce::StringArray arguments{"plain",
                                      "/tmp/My Songs.slvrlib",
                                      R"(/tmp/My "best" Songs.slvrlib)",
                                      R"(ends\)",
                                      R"(ends in space\ )",
                                      R"(\"\\")",
                                      "\"",
                                      "",
                                      juce::String::fromUTF8("\xc3\xa9 x"),
                                      "last"};
    EXPECT_EQ(arguments, CommandLineArguments::split(CommandLineArguments::join(arguments)))
        << CommandLineArguments::join(arguments);
    EXPECT_EQ("plain", CommandLineArguments::quote("plain"));
}

} // namespace
