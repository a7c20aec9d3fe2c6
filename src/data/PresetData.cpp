/*
 * Bounds-checked program lookup for one preset. Numbers outside 0-199 print a message and return
 * the preset's spare; the const overload reuses the same lookup.
 */
#include "data/PresetData.h"

#include <cstdio>

namespace data
{

ProgramData& PresetData::getProgram(int n)
{
    if (n >= 0 && n < numPrograms)
        return programs[static_cast<size_t>(n)];
    std::printf("Preset Program Number Error: %d\n", n);
    return spareProgram;
}

const ProgramData& PresetData::getProgram(int n) const
{
    return const_cast<PresetData*>(this)->getProgram(n);
}

} // namespace data
