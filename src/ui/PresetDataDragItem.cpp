/*
 * Reads and writes a drag description as a var array of the type name followed by a list of int
 * codes. getCodes returns an empty array whenever isDescription rejects the shape.
 */
#include "ui/PresetDataDragItem.h"

namespace ui
{

juce::var PresetDataDragItem::makeDescription(const juce::Array<int>& codes)
{
    juce::Array<juce::var> codeList;
    for (const auto code : codes)
        codeList.add(code);
    juce::Array<juce::var> description;
    description.add(juce::String(typeName));
    description.add(codeList);
    return description;
}

bool PresetDataDragItem::isDescription(const juce::var& description)
{
    const auto* elements = description.getArray();
    // At least two elements are needed. Any elements after the second are ignored.
    return elements != nullptr && elements->size() > 1 && elements->getReference(0).isString() &&
           elements->getReference(0).toString() == typeName && elements->getReference(1).isArray();
}

juce::Array<int> PresetDataDragItem::getCodes(const juce::var& description)
{
    juce::Array<int> codes;
    if (!isDescription(description))
        return codes;
    // Each element goes through juce::var's int conversion, so non-integer entries are converted
    // rather than rejected.
    for (const auto& code : *description.getArray()->getReference(1).getArray())
        codes.add(static_cast<int>(code));
    return codes;
}

} // namespace ui
