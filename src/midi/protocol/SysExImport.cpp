/*
 * Turns a .syx byte stream into library records. Collector feeds bytes to a SysExStreamParser and
 * hands each message it cuts to take. take classifies the message with MidiMessageAnalyzer,
 * requires a dump's exact length and an index in range, and stores it; a later dump in the same
 * slot overwrites an earlier one. A rejected message only raises a count in skipped, and finish
 * then records the stray bytes and the slots filled more than once. read streams a file through
 * the same Collector with size limits and progress, and parse takes a buffer.
 */
#include "midi/protocol/SysExImport.h"

#include "base/RegularFileReader.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/MidiMessageAnalyzer.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/protocol/SysExStreamParser.h"

#include <algorithm>

namespace midi
{

namespace
{

// The longest dump; of a longer message only its first bytes are looked at.
constexpr size_t longestKept = SysExGenerator::programDumpLength;
constexpr size_t readPieceSize = 64 * 1024;

// The reason a message the analyzer did not recognise is skipped for.
SysExImport::Reason reasonFor(AnalyzedInformation::Unrecognised unrecognised)
{
    using Why = AnalyzedInformation::Unrecognised;
    switch (unrecognised)
    {
    case Why::otherMaker:
        return SysExImport::otherMaker;
    // Universal messages and indices the analyzer already rejected both count as not a dump;
    // outOfRange counts only the indices that take rejects itself.
    case Why::universal:
    case Why::indexOutOfRange:
        return SysExImport::notADump;
    case Why::shortHeader:
        return SysExImport::wrongLength;
    case Why::otherDevice:
        return SysExImport::otherDevice;
    case Why::unknownFunction:
    case Why::notAnalyzed:
        break;
    }
    return SysExImport::unknownFunction;
}

// The exact length of a whole dump of the kind; 0 for kinds that carry no record.
size_t dumpLength(int kind)
{
    switch (kind)
    {
    case AnalyzedInformation::kindCurrentProgramDump:
        return SysExGenerator::currentProgramDumpLength;
    case AnalyzedInformation::kindProgramDump:
        return SysExGenerator::programDumpLength;
    case AnalyzedInformation::kindScaleTuningDump:
        return SysExGenerator::scaleDumpLength;
    case AnalyzedInformation::kindOctaveTuningDump:
        return SysExGenerator::octaveDumpLength;
    case AnalyzedInformation::kindGlobalDataDump:
        return SysExGenerator::globalDumpLength;
    default:
        return 0;
    }
}

} // namespace

// Feeds the stream parser and hands each message it cuts to the import, noting the slots filled.
class SysExImport::Collector
{
public:
    // The consumer captures `this`, which is why Collector cannot be copied: a copy would still
    // call back into the original.
    explicit Collector(SysExImport& importTo)
        : target(importTo), consumer([this](const SysExStreamParser::Message& message) { take(message); })
    {
    }

    // A piece may split a message anywhere; the parser carries an open message over to the next
    // call.
    void feed(const std::uint8_t* data, size_t size) { parser.feed(data, size, consumer); }

    // Call once, after the last feed: it flushes an open message as incomplete, and only then are
    // the stray bytes and the repeats final. Repeated slots come out in Slot order, because seen
    // is ordered by Slot::operator<.
    void finish()
    {
        parser.finish(consumer);
        target.strayBytes = parser.getStrayBytes();
        for (const auto& [slot, count] : seen)
            if (count > 1)
                target.repeated.push_back(slot);
    }

private:
    void take(const SysExStreamParser::Message& message)
    {
        if (!message.complete)
            ++target.skipped[message.length <= 1 ? empty : truncated];
        else
            target.take(message.bytes, message.kept, message.length, seen);
    }

    SysExImport& target;
    SysExStreamParser parser{longestKept};
    // How many accepted dumps filled each slot, counted over the whole stream, so a slot filled
    // three times is listed once in repeated.
    std::map<Slot, int> seen;
    const SysExStreamParser::Consumer consumer;

    JUCE_DECLARE_NON_COPYABLE(Collector)
};

SysExImport SysExImport::parse(const std::uint8_t* data, size_t size)
{
    SysExImport result;
    Collector collector(result);
    collector.feed(data, size);
    collector.finish();
    return result;
}

// `m` holds the message's first `kept` bytes of `length`, all of them when `length` is a dump's length.
void SysExImport::take(const std::uint8_t* m, size_t kept, size_t length, std::map<Slot, int>& seen)
{
    // Length 2 is just 0xF0 0xF7, so that message and any shorter one count as empty.
    if (length <= 2)
    {
        ++skipped[empty];
        return;
    }
    const auto information = MidiMessageAnalyzer().analyze(m, kept, MidiDeviceManager::selvarineFamilyCode);
    if (information.kind == AnalyzedInformation::kindUnknown)
    {
        ++skipped[reasonFor(information.unrecognised)];
        return;
    }
    if (information.kind == AnalyzedInformation::kindBrokenDump)
    {
        ++skipped[wrongLength];
        return;
    }
    const auto expected = dumpLength(information.kind);
    if (expected == 0)
    {
        ++skipped[notADump];
        return;
    }
    // longestKept equals the longest dump, so any message that passes this check was kept whole; a
    // longer one, analyzed from its first bytes only, stops here.
    if (length != expected)
    {
        ++skipped[wrongLength];
        return;
    }

    const auto& bytes = information.data;
    const auto index = information.value;
    const auto note = [&seen](Slot::Kind kind, int slot) { ++seen[{kind, slot}]; };
    switch (information.kind)
    {
    case AnalyzedInformation::kindProgramDump:
        if (index >= data::LibraryData::numPrograms)
        {
            ++skipped[outOfRange];
            return;
        }
        // operator[] creates or overwrites, so the last dump of a number wins; note counts the
        // repeat.
        programs[index].setBytes(bytes.data(), bytes.size());
        note(Slot::program, index);
        return;
    case AnalyzedInformation::kindCurrentProgramDump:
        // emplace replaces any earlier current program; this kind has one slot, noted as -1.
        currentProgram.emplace().setBytes(bytes.data(), bytes.size());
        note(Slot::currentProgram, -1);
        return;
    case AnalyzedInformation::kindScaleTuningDump:
    case AnalyzedInformation::kindOctaveTuningDump:
        if (index >= data::LibraryData::numTunings)
        {
            ++skipped[outOfRange];
            return;
        }
        if (information.kind == AnalyzedInformation::kindScaleTuningDump)
        {
            scales[index].setBytes(bytes.data(), bytes.size());
            note(Slot::scale, index);
        }
        else
        {
            octaves[index].setBytes(bytes.data(), bytes.size());
            note(Slot::octave, index);
        }
        return;
    default: // the global data
    {
        // The favorites are built in a local first, so a dump with even one favorite out of range
        // is skipped whole and earlier favorites stay as they were.
        data::FavoriteData read;
        for (int i = 0; i < data::FavoriteData::numSlots; ++i)
        {
            const int program = bytes[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)];
            if (program >= data::LibraryData::numPrograms)
            {
                ++skipped[outOfRange];
                return;
            }
            read.setFavorite(0, i, program);
        }
        favorites = read;
        note(Slot::favorites, -1);
        return;
    }
    }
}

// The import is built in a local and moved into `result` only after the whole file is read, so an
// error or a cancel leaves `result` untouched.
SysExImport::ReadResult SysExImport::read(const juce::File& file, SysExImport& result,
                                          const Progress& progress)
{
    base::RegularFileReader reader(file);
    // Checked before any read, so a FIFO or a device is refused without blocking on it.
    if (reader.getStatus() == base::RegularFileReader::Status::notRegular)
        return ReadResult::notAFile;
    if (reader.getStatus() != base::RegularFileReader::Status::ok)
        return ReadResult::cannotRead;
    if (reader.getSize() > maxFileSize)
        return ReadResult::tooLarge;
    SysExImport imported;
    Collector collector(imported);
    std::vector<std::uint8_t> piece(readPieceSize);
    // At least 1, so an empty file divides safely; the share is clamped to 1 because the file may
    // have grown. A 100 000-byte file reports 0.655 after its first piece.
    const auto expected = static_cast<double>(juce::jmax<juce::int64>(1, reader.getSize()));
    juce::int64 total = 0;
    for (;;)
    {
        const auto count = reader.read(piece.data(), piece.size());
        if (count < 0)
            return ReadResult::cannotRead;
        if (count == 0)
            break;
        total += count;
        // A file that grew since its size was read.
        if (total > maxFileSize)
            return ReadResult::tooLarge;
        collector.feed(piece.data(), static_cast<size_t>(count));
        if (progress && !progress(juce::jmin(1.0, static_cast<double>(total) / expected)))
            return ReadResult::canceled;
    }
    collector.finish();
    result = std::move(imported);
    // An empty file still fills `result`, with nothing, before this is returned.
    if (total == 0)
        return ReadResult::emptyFile;
    // A lone current-program dump counts as usable here, since its slot is chosen later.
    return result.hasRecords(true) ? ReadResult::ok : ReadResult::nothingUsable;
}

bool SysExImport::hasRecords(bool currentProgramHasSlot) const
{
    return !programs.empty() || !scales.empty() || !octaves.empty() || favorites.has_value() ||
           (currentProgramHasSlot && currentProgram.has_value());
}

void SysExImport::applyTo(data::LibraryData& library, int currentSlot) const
{
    for (const auto& [number, program] : programs)
        library.getProgram(number) = program;
    // Applied after the numbered programs, so it wins over a dump of the same number. A
    // currentSlot outside the range drops it, and skippedWith counts that as noSlot.
    if (currentProgram && currentSlot >= 0 && currentSlot < data::LibraryData::numPrograms)
        library.getProgram(currentSlot) = *currentProgram;
    for (const auto& [index, scale] : scales)
        library.getScaleTuning(index) = scale;
    for (const auto& [index, octave] : octaves)
        library.getOctaveTuning(index) = octave;
    if (favorites)
        library.getFavoriteData() = *favorites;
}

std::vector<int> SysExImport::replacedPrograms(int currentSlot) const
{
    std::vector<int> numbers;
    for (const auto& entry : programs)
        numbers.push_back(entry.first);
    // programs is a sorted map, so the numbers are ascending and lower_bound keeps them that way;
    // the slot is never added twice. Dumps 3 and 10 with currentSlot 7 give 3, 7, 10.
    if (currentProgram && currentSlot >= 0 && currentSlot < data::LibraryData::numPrograms &&
        programs.count(currentSlot) == 0)
        numbers.insert(std::lower_bound(numbers.begin(), numbers.end(), currentSlot), currentSlot);
    return numbers;
}

std::array<int, SysExImport::numReasons> SysExImport::skippedWith(int currentSlot) const
{
    // A copy: the stored counts stay as take left them, and the noSlot count follows the slot
    // passed in.
    auto counts = skipped;
    if (currentProgram && (currentSlot < 0 || currentSlot >= data::LibraryData::numPrograms))
        ++counts[noSlot];
    return counts;
}

} // namespace midi
