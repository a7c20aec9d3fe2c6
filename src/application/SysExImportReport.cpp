/*
 * Builds the lines a .syx import report shows, all from the string table. problem() maps a failed
 * read result to one message. taken() gives the counts, then the slots that were replaced.
 * skipped() gives the skip reasons, the stray bytes and the slots given more than once. Table
 * entries carry "%1" and "%2" placeholders that are filled with numbers or joined lists. Slot
 * indexes are 0-based in the import and shown 1-based. Both taken() and skipped() pass the
 * current-program slot on to the import, to replacedPrograms and skippedWith.
 */
#include "application/SysExImportReport.h"

#include "base/NumberRanges.h"
#include "base/StringTable.h"

namespace application
{

namespace
{

using Read = midi::SysExImport::ReadResult;
using Slot = midi::SysExImport::Slot;

// Fills only "%1"; a caller that needs "%2" replaces it on the result, as skipped() does for the
// list of reasons.
juce::String text(const char* key, int number)
{
    return base::StringTable::text(key).replace("%1", juce::String(number));
}

// The 1-based numbers of the slots of one kind that the import fills.
template <typename Map> std::vector<int> slotNumbers(const Map& records)
{
    std::vector<int> numbers;
    for (const auto& entry : records)
        numbers.push_back(entry.first + 1);
    return numbers;
}

// Each kind that has slots adds one part, and the parts are joined with "; "; a kind with no slots
// adds nothing. Favorites add a fixed text with no numbers.
juce::String replacedLine(const midi::SysExImport& imported, int currentSlot)
{
    juce::StringArray kinds;
    const auto add = [&kinds](const char* key, const std::vector<int>& numbers)
    {
        if (!numbers.empty())
            kinds.add(base::StringTable::text(key).replace("%1", base::NumberRanges::text(numbers)));
    };
    // replacedPrograms gives 0-based indexes; adding one in place turns {0, 1, 2, 7} into {1, 2,
    // 3, 8}, which NumberRanges writes as "1-3, 8".
    auto programs = imported.replacedPrograms(currentSlot);
    for (auto& number : programs)
        ++number;
    add("SysExReplacedPrograms", programs);
    add("SysExReplacedScales", slotNumbers(imported.scales));
    add("SysExReplacedOctaves", slotNumbers(imported.octaves));
    if (imported.favorites)
        kinds.add(base::StringTable::text("SysExReplacedFavorites"));
    return base::StringTable::text("SysExReplaced").replace("%1", kinds.joinIntoString("; "));
}

// The name of a repeated slot, numbered from 1. currentProgram breaks out of the switch to the
// text after it, as any value outside the enumerators would.
juce::String slotName(const Slot& slot)
{
    switch (slot.kind)
    {
    case Slot::program:
        return text("CompareSlotProgram", slot.index + 1);
    case Slot::scale:
        return text("CompareSlotScale", slot.index + 1);
    case Slot::octave:
        return text("CompareSlotOctave", slot.index + 1);
    case Slot::favorites:
        return base::StringTable::text("CompareSlotFavorites");
    case Slot::currentProgram:
        break;
    }
    return base::StringTable::text("SysExSlotCurrentProgram");
}

} // namespace

// ok and nothingUsable break out to the same fallback text, as any unlisted value would.
juce::String SysExImportReport::problem(Read result)
{
    switch (result)
    {
    case Read::cannotRead:
        return base::StringTable::text("SysExErrorCannotRead");
    case Read::tooLarge:
        return base::StringTable::text("SysExErrorTooLarge");
    case Read::notAFile:
        return base::StringTable::text("SysExErrorNotAFile");
    case Read::emptyFile:
        return base::StringTable::text("SysExErrorEmpty");
    case Read::canceled:
        return base::StringTable::text("MidiCommunicationCanceled");
    case Read::ok:
    case Read::nothingUsable:
        break;
    }
    return base::StringTable::text("SysExErrorNothingUsable");
}

juce::StringArray SysExImportReport::taken(const midi::SysExImport& imported, int currentSlot)
{
    juce::StringArray lines;
    // Always the first line, with all three counts even when every one of them is zero.
    lines.add(base::StringTable::text("SysExTaken")
                  .replace("%1", juce::String(imported.programs.size()))
                  .replace("%2", juce::String(imported.scales.size()))
                  .replace("%3", juce::String(imported.octaves.size())));
    if (imported.favorites)
        lines.add(base::StringTable::text("SysExTakenFavorites"));
    // A negative slot, or one at or beyond numPrograms, leaves out the current-program line.
    if (imported.currentProgram && currentSlot >= 0 && currentSlot < data::LibraryData::numPrograms)
        lines.add(text("SysExTakenCurrentProgram", currentSlot + 1));
    // Added even when no slot was replaced; the empty join then stands in for "%1".
    lines.add(replacedLine(imported, currentSlot));
    return lines;
}

juce::StringArray SysExImportReport::skipped(const midi::SysExImport& imported, int currentSlot)
{
    // One key per reason index, in the order of the import's reasons, so counts[reason] picks its
    // own text.
    static const char* const reasonKeys[midi::SysExImport::numReasons] = {
        "SysExSkippedOtherMaker",      "SysExSkippedOtherDevice", "SysExSkippedWrongLength",
        "SysExSkippedUnknownFunction", "SysExSkippedNotADump",    "SysExSkippedTruncated",
        "SysExSkippedEmpty",           "SysExSkippedOutOfRange",  "SysExSkippedNoSlot"};
    juce::StringArray lines, reasons;
    int total = 0;
    const auto counts = imported.skippedWith(currentSlot);
    // Only reasons with a nonzero count are named. For example, 2 wrong-length and 1 truncated
    // records give a total of 3 and two reason texts joined with ", ".
    for (size_t reason = 0; reason < counts.size(); ++reason)
        if (counts[reason] > 0)
        {
            total += counts[reason];
            reasons.add(text(reasonKeys[reason], counts[reason]));
        }
    if (total > 0)
        lines.add(text("SysExSkipped", total).replace("%2", reasons.joinIntoString(", ")));
    if (imported.strayBytes > 0)
        lines.add(text("SysExStrayBytes", static_cast<int>(imported.strayBytes)));
    if (!imported.repeated.empty())
    {
        juce::StringArray names;
        for (const auto& slot : imported.repeated)
            names.add(slotName(slot));
        lines.add(base::StringTable::text("SysExRepeated").replace("%1", names.joinIntoString(", ")));
    }
    return lines;
}

} // namespace application
