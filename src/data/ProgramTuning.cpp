/*
 * Maps between three numberings of a program's tuning: the raw byte value, the 35-entry index and
 * the display name. Factory tunings use the same number in raw and entry form. The twelve user
 * tunings start at raw 128 and at entry 23, so converting between them is a shift of 105 in either
 * direction.
 */
#include "data/ProgramTuning.h"

namespace data
{

namespace
{
// Indexed by entry 0-22; the order matches the raw factory values.
constexpr const char* factoryTuningNames[ProgramTuning::numFactoryTunings] = {
    "Equal Temp",  "Pure Major", "Pure Minor", "Pythagorean", "Werckmeister", "Kirnberger",
    "Slendro",     "Pelog",      "Ionian",     "Dorian",      "Aeolian",      "Major Penta",
    "Minor Penta", "Reverse",    "AFX001",     "AFX002",      "AFX003",       "AFX004",
    "AFX005",      "AFX006",     "DC001",      "DC002",       "DC003"};
} // namespace

// Raw 130 gives 130 - 128 + 23 = 25. The user range ends at 139, so 140 and 255 both give 0.
int ProgramTuning::rawValueToEntry(int raw)
{
    if (raw >= 0 && raw < numFactoryTunings)
        return raw;
    if (raw >= firstUserScaleRaw && raw < firstUserScaleRaw + numEntries - numFactoryTunings)
        return raw - firstUserScaleRaw + numFactoryTunings;
    return 0;
}

// The inverse of rawValueToEntry inside 0-34; for example, entry 30 gives 30 - 23 + 128 = 135.
int ProgramTuning::entryToRawValue(int tuningEntry)
{
    if (tuningEntry >= 0 && tuningEntry < numFactoryTunings)
        return tuningEntry;
    if (tuningEntry >= numFactoryTunings && tuningEntry < numEntries)
        return tuningEntry - numFactoryTunings + firstUserScaleRaw;
    return 0;
}

// User numbers count from 1: entry 23 is "UserScale1", entry 29 is "UserOctave1" and entry 34 is
// "UserOctave6".
juce::String ProgramTuning::getEntryName(int tuningEntry)
{
    if (tuningEntry >= 0 && tuningEntry < numFactoryTunings)
        return factoryTuningNames[tuningEntry];
    if (tuningEntry >= firstUserScaleEntry && tuningEntry < firstUserOctaveEntry)
        return "UserScale" + juce::String(tuningEntry - firstUserScaleEntry + 1);
    if (tuningEntry >= firstUserOctaveEntry && tuningEntry < numEntries)
        return "UserOctave" + juce::String(tuningEntry - firstUserOctaveEntry + 1);
    return {};
}

} // namespace data
