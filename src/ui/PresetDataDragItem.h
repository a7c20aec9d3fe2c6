/*
 * Packs a preset index and a program number into one int, 1024 codes per preset, and reads and
 * writes drag descriptions under this type name through DragItemDescription.
 */
#pragma once

#include "ui/DragItemDescription.h"

namespace ui
{

// Preset programs dragged from the preset window: (preset index * 1024) + program number.
class PresetDataDragItem
{
public:
    static constexpr const char* typeName = "PresetDataDragItem";
    static constexpr int programsPerPreset = 1024;

    // For example, preset 2 and program 5 give 2053. Dividing and taking the remainder by 1024
    // recovers the pair only while programNumber is 0 to 1023.
    static int code(int presetIndex, int programNumber)
    {
        return presetIndex * programsPerPreset + programNumber;
    }

    static juce::var create(const std::vector<int>& numbers)
    {
        return DragItemDescription::create(typeName, numbers);
    }
    static bool read(const juce::var& description, std::vector<int>& numbers)
    {
        return DragItemDescription::read(description, typeName, numbers);
    }
};

} // namespace ui
