#pragma once

#include "data/FavoriteData.h"
#include "data/OctaveTuningData.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"

#include <optional>
#include <vector>

namespace data
{
class LibraryData;
class PresetData;
} // namespace data

namespace file
{

// What brought records into the history.
enum class EntryKind
{
    receive,
    write,
    open,
    save,
    add
};

// "receive", "write", "open", "save" or "add"; an unknown name gives std::nullopt.
juce::String entryKindName(EntryKind kind);
std::optional<EntryKind> entryKindFromName(const juce::String& name);

// What an entry covers, by slot (0-based).
namespace scope
{
inline constexpr const char* library = "library";
inline constexpr const char* programs = "programs";
inline constexpr const char* scale = "scale";
inline constexpr const char* octave = "octave";
inline constexpr const char* program = "program";
inline constexpr const char* preset = "preset";
// The records a write of changes covered: any programs, tunings and favorites.
inline constexpr const char* changes = "changes";
} // namespace scope

// One event to record: the records it covered, where they came from or went to,
// and when. Programs keep their Programmer and Comment; tunings only their bytes.
struct HistoryEntry
{
    EntryKind kind = EntryKind::receive;
    juce::String scope;
    // The file's full path, or the synthesizer's output port.
    juce::String source;
    juce::String portIn, portOut;
    // The inquiry reply's identity of the synthesizer; empty for files.
    juce::String device;
    // ISO 8601 UTC; the moment of recording when left empty.
    juce::String time;
    std::vector<std::pair<int, data::ProgramData>> programs;
    std::vector<std::pair<int, data::ScaleTuningData>> scales;
    std::vector<std::pair<int, data::OctaveTuningData>> octaves;
    std::optional<data::FavoriteData> favorites;

    // A whole library: every program, the favorites and every tuning.
    bool isWhole() const;

    static HistoryEntry ofLibrary(EntryKind kind, const data::LibraryData& library);
    static HistoryEntry ofPrograms(EntryKind kind, const data::LibraryData& library,
                                   const std::vector<int>& numbers);
    static HistoryEntry ofPreset(EntryKind kind, const data::PresetData& preset);
    static HistoryEntry ofProgram(EntryKind kind, const data::ProgramData& program);
    static HistoryEntry ofScale(EntryKind kind, int slot, const data::ScaleTuningData& scale);
    static HistoryEntry ofOctave(EntryKind kind, int slot, const data::OctaveTuningData& octave);

    // Now, as "2026-01-31T12:34:56.789Z".
    static juce::String currentTime();
};

} // namespace file
