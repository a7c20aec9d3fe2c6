#pragma once

#include "data/LibraryData.h"

#include <cstdint>
#include <vector>

namespace midi
{

// The dumps a write sends for chosen records, back to back, as a .syx file holds
// them: program dumps by number, then (for a whole library) the six user scale and
// six user octave dumps. Favorites are left out: they travel inside the
// synthesizer's global data, whose other settings a file cannot know.
class SysExExporter
{
public:
    // Program numbers 0-199 in any order; each is exported once, in number order.
    static std::vector<std::uint8_t> exportPrograms(const data::LibraryData& library,
                                                    std::vector<int> programs, int channel);
    static std::vector<std::uint8_t> exportLibrary(const data::LibraryData& library, int channel);

    // The channel of the synthesizer a process talked to last, or 0.
    static int connectedChannel();
};

} // namespace midi
