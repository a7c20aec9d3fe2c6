#pragma once

#include <juce_core/juce_core.h>

namespace data
{

// The microtuning a program plays with, as one of 35 entries: 0-22 the factory
// tunings, 23-28 user scales 1-6, 29-34 user octaves 1-6. Byte 78 of a program
// holds the raw value (0-22, 128-139; 255 means none).
class ProgramTuning
{
public:
    static constexpr int numEntries = 35;
    static constexpr int numFactoryTunings = 23;
    static constexpr int firstUserScaleEntry = 23;
    static constexpr int firstUserOctaveEntry = 29;
    static constexpr int firstUserScaleRaw = 128;
    static constexpr int noneRaw = 255;

    int getTuningEntry() const { return entry; }
    void setTuningEntry(int newEntry) { entry = newEntry; }

    // Raw values outside the known ranges play equal temperament (entry 0).
    static int rawValueToEntry(int raw);
    // Entries outside 0-34 give 0 (equal temperament).
    static int entryToRawValue(int tuningEntry);
    // "Equal Temp" ... "DC003", "UserScale1" ... "UserOctave6"; empty outside 0-34.
    static juce::String getEntryName(int tuningEntry);

private:
    int entry = 0;
};

} // namespace data
