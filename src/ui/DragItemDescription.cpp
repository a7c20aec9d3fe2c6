/*
 * Packs and unpacks drag descriptions of the form [typeName, [int, ...]]; what create builds, read
 * accepts under the same type name.
 */
#include "ui/DragItemDescription.h"

namespace ui
{

juce::var DragItemDescription::create(const juce::String& typeName, const std::vector<int>& numbers)
{
    juce::Array<juce::var> items;
    for (const auto n : numbers)
        items.add(n);
    juce::Array<juce::var> description;
    description.add(typeName);
    description.add(juce::var(items));
    return description;
}

bool DragItemDescription::read(const juce::var& description, const juce::String& typeName,
                               std::vector<int>& numbers)
{
    const auto* array = description.getArray();
    // Anything that is not an array of at least two elements is refused; elements after the second
    // are ignored.
    if (array == nullptr || array->size() < 2)
        return false;
    const auto& type = array->getReference(0);
    const auto* items = array->getReference(1).getArray();
    if (!type.isString() || type.toString() != typeName || items == nullptr)
        return false;
    // The vector is cleared only once the description matches, so on false the caller's numbers
    // are left as they were.
    numbers.clear();
    for (const auto& item : *items)
        numbers.push_back(static_cast<int>(item));
    return true;
}

} // namespace ui
