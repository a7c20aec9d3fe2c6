#pragma once

#include <iosfwd>
#include <juce_core/juce_core.h>

namespace cli
{

// Exit statuses of selvarine-cli and the one wording of its error lines.
namespace status
{
constexpr int success = 0;
constexpr int failure = 1;
constexpr int usage = 2;
// diff: the library and the synthesizer differ.
constexpr int differs = 3;
} // namespace status

// "usage: selvarine-cli LINE"; returns the usage status.
int usageLine(std::ostream& err, const juce::String& line);
// "selvarine-cli: PROBLEM" for a command line that cannot be carried out; returns the usage status.
int usageProblem(std::ostream& err, const juce::String& problem);
// "selvarine-cli: MESSAGE" for a command that failed; returns the failure status.
int failure(std::ostream& err, const juce::String& message);
// "selvarine-cli: PATH: read error CODE: MESSAGE" with the file reader's message; returns the
// failure status.
int readError(std::ostream& err, const juce::File& file, int code);
// "selvarine-cli: PATH: write error CODE: MESSAGE" with the file writer's message; returns the
// failure status.
int writeError(std::ostream& err, const juce::File& file, int code);
// Success for write code 0, else as writeError.
int finishWrite(std::ostream& err, const juce::File& file, int code);
// "midi error CODE: MESSAGE", then the detail line when there is one; returns the failure status.
int midiError(std::ostream& err, int code, const juce::String& message, const juce::String& detail);

} // namespace cli
