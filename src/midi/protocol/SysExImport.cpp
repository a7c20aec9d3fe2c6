#include "midi/protocol/SysExImport.h"

#include "base/RegularFileReader.h"
#include "base/StringTable.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/protocol/SysExStreamParser.h"

namespace midi
{

namespace
{

constexpr size_t headerLength = 7;
// The longest dump; of a longer message only its header is looked at.
constexpr size_t longestKept = SysExGenerator::programDumpLength;
constexpr size_t readPieceSize = 64 * 1024;

const char* const reasonKeys[SysExImport::numReasons] = {
    "SysExSkippedOtherMaker",      "SysExSkippedOtherDevice", "SysExSkippedWrongLength",
    "SysExSkippedUnknownFunction", "SysExSkippedNotADump",    "SysExSkippedTruncated",
    "SysExSkippedEmpty",           "SysExSkippedOutOfRange",  "SysExSkippedNoSlot"};

// Function codes of requests and replies: known, but they carry no record.
bool isRequestOrReply(int function)
{
    switch (function)
    {
    case 0x0E:
    case 0x10:
    case 0x14:
    case 0x15:
    case 0x1C:
    case 0x23:
    case 0x24:
    case 0x26:
        return true;
    default:
        return false;
    }
}

size_t dumpLength(int function)
{
    switch (function)
    {
    case 0x40:
        return SysExGenerator::currentProgramDumpLength;
    case 0x4C:
        return SysExGenerator::programDumpLength;
    case 0x44:
        return SysExGenerator::scaleDumpLength;
    case 0x45:
        return SysExGenerator::octaveDumpLength;
    case 0x51:
        return SysExGenerator::globalDumpLength;
    default:
        return 0;
    }
}

juce::String withCount(const char* key, int count)
{
    return base::StringTable::text(key).replace("%1", juce::String(count));
}

} // namespace

// Feeds the stream parser and hands each message it cuts to the import, noting the slots filled.
class SysExImport::Collector
{
public:
    explicit Collector(SysExImport& importTo)
        : target(importTo), consumer([this](const SysExStreamParser::Message& message) { take(message); })
    {
    }

    void feed(const std::uint8_t* data, size_t size) { parser.feed(data, size, consumer); }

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
            target.take(message.bytes, message.length, seen);
    }

    SysExImport& target;
    SysExStreamParser parser{longestKept};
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

// `m` holds the message's first bytes, all of them when `size` is a dump's length.
void SysExImport::take(const std::uint8_t* m, size_t size, std::map<Slot, int>& seen)
{
    if (size <= 2)
    {
        ++skipped[empty];
        return;
    }
    if (m[1] != SysExGenerator::manufacturerId)
    {
        ++skipped[m[1] == 0x7E || m[1] == 0x7F ? notADump : otherMaker];
        return;
    }
    if (size < headerLength + 1)
    {
        ++skipped[wrongLength];
        return;
    }
    // Byte 3 is not examined, as the synthesizer's own messages are not.
    if ((m[2] & 0xF0) != 0x30 || (m[4] << 8 | m[5]) != MidiDeviceManager::selvarineFamilyCode)
    {
        ++skipped[otherDevice];
        return;
    }
    const int function = m[6];
    const auto length = dumpLength(function);
    if (length == 0)
    {
        ++skipped[isRequestOrReply(function) ? notADump : unknownFunction];
        return;
    }
    if (size != length)
    {
        ++skipped[wrongLength];
        return;
    }

    const auto note = [&seen](const char* key, int index) { ++seen[{key, index}]; };
    switch (function)
    {
    case 0x4C:
    {
        const auto number = m[8] << 7 | m[7];
        if (number >= data::LibraryData::numPrograms)
        {
            ++skipped[outOfRange];
            return;
        }
        const auto bytes = SysExGenerator::unpack(m + 9, SysExGenerator::programSize);
        programs[number].setBytes(bytes.data(), bytes.size());
        note("CompareSlotProgram", number);
        return;
    }
    case 0x40:
    {
        const auto bytes = SysExGenerator::unpack(m + 7, SysExGenerator::programSize);
        currentProgram.emplace().setBytes(bytes.data(), bytes.size());
        note("SysExSlotCurrentProgram", -1);
        return;
    }
    case 0x44:
    case 0x45:
    {
        const int index = m[7];
        if (index >= data::LibraryData::numTunings)
        {
            ++skipped[outOfRange];
            return;
        }
        if (function == 0x44)
        {
            scales[index].setBytes(m + 8, SysExGenerator::scaleSize);
            note("CompareSlotScale", index);
        }
        else
        {
            octaves[index].setBytes(m + 8, SysExGenerator::octaveSize);
            note("CompareSlotOctave", index);
        }
        return;
    }
    default: // 0x51, the global data
    {
        const auto global = SysExGenerator::unpack(m + 7, SysExGenerator::globalSize);
        data::FavoriteData read;
        for (int i = 0; i < data::FavoriteData::numSlots; ++i)
        {
            const int program = global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)];
            if (program >= data::LibraryData::numPrograms)
            {
                ++skipped[outOfRange];
                return;
            }
            read.setFavorite(0, i, program);
        }
        favorites = read;
        note("CompareSlotFavorites", -1);
        return;
    }
    }
}

SysExImport::ReadResult SysExImport::read(const juce::File& file, SysExImport& result,
                                          const Progress& progress)
{
    base::RegularFileReader reader(file);
    if (reader.getStatus() == base::RegularFileReader::Status::notRegular)
        return ReadResult::notAFile;
    if (reader.getStatus() != base::RegularFileReader::Status::ok)
        return ReadResult::cannotRead;
    if (reader.getSize() > maxFileSize)
        return ReadResult::tooLarge;
    SysExImport imported;
    Collector collector(imported);
    std::vector<std::uint8_t> piece(readPieceSize);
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
    return result.hasRecords(true) ? ReadResult::ok : ReadResult::nothingUsable;
}

juce::String SysExImport::describe(ReadResult result)
{
    switch (result)
    {
    case ReadResult::ok:
        return {};
    case ReadResult::cannotRead:
        return base::StringTable::text("SysExErrorCannotRead");
    case ReadResult::tooLarge:
        return base::StringTable::text("SysExErrorTooLarge");
    case ReadResult::notAFile:
        return base::StringTable::text("SysExErrorNotAFile");
    case ReadResult::canceled:
        return base::StringTable::text("MidiCommunicationCanceled");
    case ReadResult::nothingUsable:
        break;
    }
    return base::StringTable::text("SysExErrorNothingUsable");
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
    if (currentProgram && currentSlot >= 0 && currentSlot < data::LibraryData::numPrograms)
        library.getProgram(currentSlot) = *currentProgram;
    for (const auto& [index, scale] : scales)
        library.getScaleTuning(index) = scale;
    for (const auto& [index, octave] : octaves)
        library.getOctaveTuning(index) = octave;
    if (favorites)
        library.getFavoriteData() = *favorites;
}

juce::StringArray SysExImport::repeatedSlotNames() const
{
    juce::StringArray names;
    for (const auto& slot : repeated)
        names.add(slot.index < 0 ? base::StringTable::text(slot.key) : withCount(slot.key, slot.index + 1));
    return names;
}

juce::String SysExImport::report(int currentSlot) const
{
    juce::StringArray lines;
    lines.add(base::StringTable::text("SysExTaken")
                  .replace("%1", juce::String(programs.size()))
                  .replace("%2", juce::String(scales.size()))
                  .replace("%3", juce::String(octaves.size())));
    if (favorites)
        lines.add(base::StringTable::text("SysExTakenFavorites"));
    const auto hasSlot = currentSlot >= 0 && currentSlot < data::LibraryData::numPrograms;
    if (currentProgram && hasSlot)
        lines.add(withCount("SysExTakenCurrentProgram", currentSlot + 1));

    auto counts = skipped;
    if (currentProgram && !hasSlot)
        ++counts[noSlot];
    juce::StringArray reasons;
    int total = 0;
    for (int reason = 0; reason < numReasons; ++reason)
        if (counts[static_cast<size_t>(reason)] > 0)
        {
            total += counts[static_cast<size_t>(reason)];
            reasons.add(withCount(reasonKeys[reason], counts[static_cast<size_t>(reason)]));
        }
    if (total > 0)
        lines.add(withCount("SysExSkipped", total).replace("%2", reasons.joinIntoString(", ")));
    if (strayBytes > 0)
        lines.add(withCount("SysExStrayBytes", static_cast<int>(strayBytes)));
    if (!repeated.empty())
        lines.add(
            base::StringTable::text("SysExRepeated").replace("%1", repeatedSlotNames().joinIntoString(", ")));
    return lines.joinIntoString("\n");
}

} // namespace midi
