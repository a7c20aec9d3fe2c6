/*
 * Builds and parses a favorite drag: the type name, then the bank and the slot as integers.
 */
#include "ui/FavoriteDataDragItem.h"

namespace ui
{

juce::var FavoriteDataDragItem::create(int bank, int slot)
{
    juce::Array<juce::var> description;
    description.add(juce::String(typeName));
    description.add(bank);
    description.add(slot);
    return description;
}

bool FavoriteDataDragItem::read(const juce::var& description, int& bank, int& slot)
{
    const auto* array = description.getArray();
    // Unlike DragItemDescription, this refuses extra elements.
    if (array == nullptr || array->size() != 3)
        return false;
    const auto& type = array->getReference(0);
    if (!type.isString() || type.toString() != typeName)
        return false;
    // Both values are written only after the checks pass; on false the caller's values are
    // untouched.
    bank = static_cast<int>(array->getReference(1));
    slot = static_cast<int>(array->getReference(2));
    return true;
}

} // namespace ui
