#pragma once

#include <juce_core/juce_core.h>

namespace ui
{

// A favorite slot being dragged: the type name, the source bank and the source slot.
class FavoriteDataDragItem
{
public:
    static constexpr const char* typeName = "FavoriteDataDragItem";

    static juce::var create(int bank, int slot);
    // True, with the bank and slot, for a description of exactly three elements of this type.
    static bool read(const juce::var& description, int& bank, int& slot);
};

} // namespace ui
