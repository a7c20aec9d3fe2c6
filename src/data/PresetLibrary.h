#pragma once

#include "data/Data.h"
#include "data/PresetData.h"

#include <vector>

namespace data
{

// The presets currently offered by the preset window, in order.
class PresetLibrary : public Data
{
public:
    int getNumPresets() const { return static_cast<int>(presets.size()); }
    // i outside 0...count-1 gives the data center's spare preset.
    PresetData& getPreset(int i);
    void addPreset(const PresetData& preset) { presets.push_back(preset); }
    void clearPresets() { presets.clear(); }

private:
    std::vector<PresetData> presets;
};

} // namespace data
