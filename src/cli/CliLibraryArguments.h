#pragma once

#include "data/LibraryData.h"

#include <iosfwd>
#include <optional>
#include <vector>

namespace cli
{

class CliHistory;

// A whole number from `low` to `high` (low >= 0), in decimal digits only: no sign, space or
// fraction. Anything else, however long, is nothing: the framework's parse wraps a long
// number around, which would take 4294967297 as 1.
std::optional<int> parseNumber(const juce::String& text, int low, int high);
// The same for the value of an option; a usage problem naming the option and the accepted
// range is printed when the value is bad.
std::optional<int> parseNumberOption(const juce::String& option, const juce::String& text, int low, int high,
                                     std::ostream& err);
// "1,5,10-12" as program numbers 0-199, in the order given, each once; a usage
// problem is printed when the list is bad.
std::optional<std::vector<int>> parseProgramList(const juce::String& list, std::ostream& err);
// Reads a library file, printing the read error, and records it in the history; false on failure.
bool readLibraryFile(const juce::File& file, data::LibraryData& library, CliHistory& history,
                     std::ostream& err);
// Writes a library file and records it in the history; the exit status.
int writeLibraryFile(const juce::File& file, const data::LibraryData& library, CliHistory& history,
                     std::ostream& err);

} // namespace cli
