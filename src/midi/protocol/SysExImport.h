#pragma once

#include "data/LibraryData.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace midi
{

// What a .syx file holds for the library: program dumps (by the number in their
// header), user scale and octave dumps (by index), the favorites of a global data
// dump and a current-program dump; with what was skipped, by reason. Each message is
// classified by the reply analyzer, as a reply from the synthesizer would be, and a
// dump is taken only at its exact length. Where several dumps fill one slot the last
// wins. The file is read in pieces through the stream
// parser, and what is skipped is counted, never kept: what an import holds is bounded
// by the library's slots, whatever the file holds.
class SysExImport
{
public:
    static constexpr juce::int64 maxFileSize = 16 * 1024 * 1024;

    enum Reason
    {
        otherMaker,
        otherDevice,
        wrongLength,
        unknownFunction,
        notADump,
        truncated,
        empty,
        outOfRange,
        noSlot,
        numReasons
    };

    enum class ReadResult
    {
        ok,
        cannotRead,
        tooLarge,
        nothingUsable,
        notAFile,
        emptyFile,
        canceled
    };

    // Told the share of the file read so far (0 to 1) after each piece; false stops the read.
    using Progress = std::function<bool(double share)>;

    static SysExImport parse(const std::uint8_t* data, size_t size);
    // Parses the file into `result`, also when it holds nothing usable; files over maxFileSize are
    // not read, and a FIFO, device or folder is refused without waiting on it.
    static ReadResult read(const juce::File& file, SysExImport& result, const Progress& progress = {});

    // Anything the library could take (a current program counts only with a slot).
    bool hasRecords(bool currentProgramHasSlot) const;
    // Puts the records into the library; the current program into `currentSlot` (0-199; -1: none).
    void applyTo(data::LibraryData& library, int currentSlot) const;
    // The programs applyTo replaces, in order: the dumps' numbers and the current program's slot.
    std::vector<int> replacedPrograms(int currentSlot) const;
    // The skipped messages by reason, a current program without a slot among them.
    std::array<int, numReasons> skippedWith(int currentSlot) const;

    std::map<int, data::ProgramData> programs;
    std::map<int, data::ScaleTuningData> scales;
    std::map<int, data::OctaveTuningData> octaves;
    std::optional<data::FavoriteData> favorites;
    std::optional<data::ProgramData> currentProgram;

    std::array<int, numReasons> skipped{};
    size_t strayBytes = 0;

    // A slot filled by more than one dump: its kind and number (0-based; -1 where the kind has one slot).
    struct Slot
    {
        enum Kind
        {
            program,
            currentProgram,
            scale,
            octave,
            favorites
        };
        Kind kind;
        int index;
        bool operator<(const Slot& other) const
        {
            return kind != other.kind ? kind < other.kind : index < other.index;
        }
    };
    std::vector<Slot> repeated;

private:
    class Collector;
    void take(const std::uint8_t* m, size_t kept, size_t length, std::map<Slot, int>& seen);
};

} // namespace midi
