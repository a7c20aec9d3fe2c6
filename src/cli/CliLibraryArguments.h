#pragma once

#include "data/LibraryData.h"

#include <iosfwd>
#include <optional>
#include <vector>

namespace cli
{

// "1,5,10-12" as program numbers 0-199, in the order given, each once; a usage
// problem is printed when the list is bad.
std::optional<std::vector<int>> parseProgramList(const juce::String& list, std::ostream& err);
// Reads a library file, printing the read error; false on failure.
bool readLibraryFile(const juce::File& file, data::LibraryData& library, std::ostream& err);
// Writes a library file; the exit status.
int writeLibraryFile(const juce::File& file, const data::LibraryData& library, std::ostream& err);

} // namespace cli
