/*
 * Finds which library records differ from a known HistoryState, then turns that list into text and
 * into a history entry. between fills the slot lists in ascending order. count, describe, summary
 * and entry all read those same lists, so they agree on what is counted and shown.
 */
#include "file/history/LibraryChanges.h"

#include "base/StringTable.h"

namespace file
{

LibraryChanges LibraryChanges::between(const HistoryState& known, const data::LibraryData& library)
{
    using data::LibraryData;
    LibraryChanges changes;
    for (int n = 0; n < LibraryData::numPrograms; ++n)
        if (!known.programKnown[static_cast<size_t>(n)] ||
            !known.library.getProgram(n).hasSameBytes(library.getProgram(n)))
            changes.programs.push_back(n);
    for (int i = 0; i < LibraryData::numTunings; ++i)
    {
        if (!known.scaleKnown[static_cast<size_t>(i)] ||
            !known.library.getScaleTuning(i).hasSameBytes(library.getScaleTuning(i)))
            changes.scales.push_back(i);
        if (!known.octaveKnown[static_cast<size_t>(i)] ||
            !known.library.getOctaveTuning(i).hasSameBytes(library.getOctaveTuning(i)))
            changes.octaves.push_back(i);
    }
    // Favorites are compared with their equality operator rather than by bytes, and unknown
    // favorites also count as changed.
    changes.favorites =
        !known.favoritesKnown || !(known.library.getFavoriteData() == library.getFavoriteData());
    return changes;
}

int LibraryChanges::count() const
{
    return static_cast<int>(programs.size() + scales.size() + octaves.size()) + (favorites ? 1 : 0);
}

juce::StringArray LibraryChanges::describe(const data::LibraryData& library) const
{
    juce::StringArray lines;
    for (const auto n : programs)
        lines.add("program " + juce::String(n + 1) + " " + library.getProgram(n).getProgramName().trimEnd());
    for (const auto i : scales)
        lines.add("scale " + juce::String(i + 1));
    for (const auto i : octaves)
        lines.add("octave " + juce::String(i + 1));
    if (favorites)
        lines.add("favorites");
    return lines;
}

juce::String LibraryChanges::summary(const data::LibraryData& library) const
{
    constexpr int shown = 5;
    // Slot numbers are shown 1-based in the translated label: index 0 fills %1 with 1.
    const auto slot = [](const char* key, int index)
    { return base::StringTable::text(key).replace("%1", juce::String(index + 1)); };
    juce::StringArray lines;
    for (const auto n : programs)
        lines.add(slot("CompareSlotProgram", n) + " " + library.getProgram(n).getProgramName().trimEnd());
    for (const auto i : scales)
        lines.add(slot("CompareSlotScale", i));
    for (const auto i : octaves)
        lines.add(slot("CompareSlotOctave", i));
    if (favorites)
        lines.add(base::StringTable::text("CompareSlotFavorites"));
    // Checked before the trim: with seven changes, count gives 7, five lines remain, and ", ..."
    // marks the rest.
    const auto more = lines.size() > shown;
    lines.removeRange(shown, lines.size());
    return base::StringTable::text("WriteChangesList")
        .replace("%1", juce::String(count()))
        .replace("%2", lines.joinIntoString(", ") + (more ? ", ..." : ""));
}

HistoryEntry LibraryChanges::entry(EntryKind kind, const data::LibraryData& library) const
{
    auto result = HistoryEntry::ofPrograms(kind, library, programs);
    // ofPrograms sets the programs scope; it is replaced here because this entry can also carry
    // tunings and favorites.
    result.scope = scope::changes;
    for (const auto i : scales)
        result.scales.emplace_back(i, library.getScaleTuning(i));
    for (const auto i : octaves)
        result.octaves.emplace_back(i, library.getOctaveTuning(i));
    if (favorites)
        result.favorites = library.getFavoriteData();
    return result;
}

} // namespace file
