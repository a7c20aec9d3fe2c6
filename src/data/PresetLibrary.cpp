/*
 * Returns the preset at i, or the data center's spare preset when i is out of range. Because
 * addPreset pushes onto the vector, it can reallocate and invalidate references returned earlier.
 */
#include "data/PresetLibrary.h"

#include "data/DataCenter.h"

namespace data
{

PresetData& PresetLibrary::getPreset(int i)
{
    if (i >= 0 && i < getNumPresets())
        return presets[static_cast<size_t>(i)];
    return DataCenter::getInstance()->getSparePreset();
}

} // namespace data
