/*
 * Builds the HistoryEntry values for each scope, converts entry kinds to and from their stored
 * names, and stamps the current UTC time. Each factory starts from emptyEntry, which sets only the
 * kind and scope, and then adds records as (slot, data) pairs. isWhole looks only at the scope, so
 * ofLibrary is the only factory here that yields a whole entry.
 */
#include "file/history/HistoryEntry.h"

#include "data/LibraryData.h"
#include "data/PresetData.h"

#include <ctime>

namespace file
{

namespace
{
// Indexed by the EntryKind's underlying value, so the names must stay in the enum's order: receive
// is 0 and add is 4.
constexpr const char* kindNames[] = {"receive", "write", "open", "save", "add"};

HistoryEntry emptyEntry(EntryKind kind, const char* entryScope)
{
    HistoryEntry entry;
    entry.kind = kind;
    entry.scope = entryScope;
    return entry;
}
} // namespace

juce::String entryKindName(EntryKind kind)
{
    return kindNames[static_cast<int>(kind)];
}

std::optional<EntryKind> entryKindFromName(const juce::String& name)
{
    // A linear search over the names that casts the matching index back to the enum. A name that
    // matches none of them, including a differently cased one, gives nullopt.
    for (int i = 0; i < static_cast<int>(std::size(kindNames)); ++i)
        if (name == kindNames[i])
            return static_cast<EntryKind>(i);
    return std::nullopt;
}

bool HistoryEntry::isWhole() const
{
    return scope == scope::library;
}

HistoryEntry HistoryEntry::ofLibrary(EntryKind kind, const data::LibraryData& library)
{
    auto entry = emptyEntry(kind, scope::library);
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        entry.programs.emplace_back(n, library.getProgram(n));
    // Each tuning slot adds both its scale and its octave, so the two lists hold the same slots in
    // the same order.
    for (int n = 0; n < data::LibraryData::numTunings; ++n)
    {
        entry.scales.emplace_back(n, library.getScaleTuning(n));
        entry.octaves.emplace_back(n, library.getOctaveTuning(n));
    }
    entry.favorites = library.getFavoriteData();
    return entry;
}

HistoryEntry HistoryEntry::ofPrograms(EntryKind kind, const data::LibraryData& library,
                                      const std::vector<int>& numbers)
{
    auto entry = emptyEntry(kind, scope::programs);
    // Slots are taken in the caller's order, without sorting or removing duplicates.
    for (const auto n : numbers)
        entry.programs.emplace_back(n, library.getProgram(n));
    return entry;
}

HistoryEntry HistoryEntry::ofPreset(EntryKind kind, const data::PresetData& preset)
{
    auto entry = emptyEntry(kind, scope::preset);
    for (int n = 0; n < data::PresetData::numPrograms; ++n)
        entry.programs.emplace_back(n, preset.getProgram(n));
    return entry;
}

HistoryEntry HistoryEntry::ofProgram(EntryKind kind, const data::ProgramData& program)
{
    auto entry = emptyEntry(kind, scope::program);
    entry.programs.emplace_back(0, program);
    return entry;
}

HistoryEntry HistoryEntry::ofScale(EntryKind kind, int slot, const data::ScaleTuningData& scale)
{
    auto entry = emptyEntry(kind, scope::scale);
    entry.scales.emplace_back(slot, scale);
    return entry;
}

HistoryEntry HistoryEntry::ofOctave(EntryKind kind, int slot, const data::OctaveTuningData& octave)
{
    auto entry = emptyEntry(kind, scope::octave);
    entry.octaves.emplace_back(slot, octave);
    return entry;
}

juce::String HistoryEntry::currentTime()
{
    const auto now = juce::Time::currentTimeMillis();
    // Whole seconds go to gmtime_r and the remainder becomes the milliseconds: a now of 1500 gives
    // seconds 01 and fraction .500.
    const auto seconds = static_cast<std::time_t>(now / 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[96]; // room for any int, which is all the compiler knows of the fields
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(now % 1000));
    return text;
}

} // namespace file
