/*
 * Packs programs into a drag description and reads them back: an array whose first element is the
 * type name and whose second is an array of binary blocks, one serialized program each. describes
 * only checks the shape and the name, while read also checks every block.
 */
#include "ui/history/HistoryProgramDragItem.h"

namespace ui
{

bool HistoryProgramDragItem::describes(const juce::var& description)
{
    const auto* array = description.getArray();
    return array != nullptr && array->size() >= 2 && array->getReference(0).toString() == typeName;
}

juce::var HistoryProgramDragItem::create(const std::vector<data::ProgramData>& programs)
{
    juce::Array<juce::var> blocks;
    for (const auto& program : programs)
        blocks.add(juce::var(static_cast<const juce::MemoryBlock&>(program.serialize())));
    juce::Array<juce::var> description;
    description.add(juce::String(typeName));
    description.add(juce::var(blocks));
    return description;
}

bool HistoryProgramDragItem::read(const juce::var& description, std::vector<data::ProgramData>& programs)
{
    if (!describes(description))
        return false;
    const auto* blocks = description.getArray()->getReference(1).getArray();
    if (blocks == nullptr)
        return false;
    std::vector<data::ProgramData> read;
    for (const auto& block : *blocks)
    {
        const auto* bytes = block.getBinaryData();
        // A block that is not binary data, or does not deserialize, rejects the whole drop. The
        // caller's vector is replaced only after every block has read, so on false it is left as
        // it was.
        if (bytes == nullptr || !read.emplace_back().deserialize(data::SerializedData(*bytes)))
            return false;
    }
    programs = std::move(read);
    return true;
}

} // namespace ui
