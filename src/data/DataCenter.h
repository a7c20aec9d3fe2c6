#pragma once

#include "base/Singleton.h"
#include "data/LibraryData.h"
#include "data/PresetData.h"
#include "data/PresetLibrary.h"

#include <juce_events/juce_events.h>

namespace data
{

// Owns the one library and the preset library for the whole run. The library
// is replaced in place (assignment), never reallocated, so references to its
// records stay valid.
class DataCenter : public base::Singleton<DataCenter>, public juce::DeletedAtShutdown
{
public:
    LibraryData& getLibraryData() { return library; }
    PresetLibrary& getPresetLibrary() { return presetLibrary; }
    // Stands in for an out-of-range preset number.
    PresetData& getSparePreset() { return sparePreset; }

private:
    LibraryData library;
    PresetLibrary presetLibrary;
    PresetData sparePreset;
};

} // namespace data
