/*
 * Runs the command-line tool as a child process and checks its scan and ports commands. The
 * virtual synthesizer can be turned on by flag, in either position, or by environment variable.
 * The tests also cover how an unanswered scan is reported and how the port listing is laid out.
 */
#include "midi/SocketPeer.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

struct CliResult
{
    juce::String output;
    int exitCode = -1;
};

// Appends the arguments after the tool's path and captures standard output only. If the process
// cannot start, the result keeps empty output and exit code -1. A started run is waited for at
// most 20000 ms before its exit code is read.
CliResult runCli(const juce::StringArray& arguments)
{
    juce::StringArray command{SELVARINE_CLI_PATH};
    command.addArray(arguments);
    juce::ChildProcess process;
    if (!process.start(command, juce::ChildProcess::wantStdOut))
        return {};
    CliResult result;
    result.output = process.readAllProcessOutput();
    process.waitForProcessToFinish(20000);
    result.exitCode = static_cast<int>(process.getExitCode());
    return result;
}

TEST(TransportCliCommandsTest, ScanFindsTheVirtualSynth)
{
    const auto found = runCli({"scan", "--virtual-synth"});
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.output, "found\tselvarine Virtual\tselvarine Virtual\n");
    EXPECT_EQ(runCli({"--virtual-synth", "scan"}).output, found.output);

    ::setenv("SELVARINE_VIRTUAL_SYNTH", "1", 1);
    // The child inherits the environment when it starts, so the variable is set just for this run
    // and removed right after.
    const auto fromEnvironment = runCli({"scan"});
    ::unsetenv("SELVARINE_VIRTUAL_SYNTH");
    EXPECT_EQ(fromEnvironment.output, found.output);
}

TEST(TransportCliCommandsTest, ScanWithoutAnswerSaysNotFound)
{
    // A peer that never answers, offered through SELVARINE_MIDI_SOCKETS, makes the scan end with
    // exit code 1.
    SocketPeer silent;
    ::setenv("SELVARINE_MIDI_SOCKETS", silent.getPath().toRawUTF8(), 1);
    const auto result = runCli({"scan"});
    ::unsetenv("SELVARINE_MIDI_SOCKETS");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "not found\n");
}

TEST(TransportCliCommandsTest, PortsListsInputsThenOutputs)
{
    ::setenv("SELVARINE_MIDI_SOCKETS", "/tmp/selvarine-test-a.sock", 1);
    const auto result = runCli({"ports", "--virtual-synth"});
    ::unsetenv("SELVARINE_MIDI_SOCKETS");
    EXPECT_EQ(result.exitCode, 0);
    auto lines = juce::StringArray::fromLines(result.output.trimEnd());
    ASSERT_GE(lines.size(), 4);
    // The first half of the lines are inputs and the second half outputs. With 6 lines, count is
    // 3, so lines[1] must end with the socket path, lines[2] must be "in\t2\tselvarine Virtual"
    // and lines[5] its output twin.
    const auto count = lines.size() / 2;
    EXPECT_TRUE(lines[count - 2].endsWith("\t/tmp/selvarine-test-a.sock"));
    EXPECT_EQ(lines[count - 1], "in\t" + juce::String(count - 1) + "\tselvarine Virtual");
    EXPECT_EQ(lines[lines.size() - 1], "out\t" + juce::String(count - 1) + "\tselvarine Virtual");
    EXPECT_EQ(runCli({"ports", "--bogus"}).exitCode, 2);
}

} // namespace
