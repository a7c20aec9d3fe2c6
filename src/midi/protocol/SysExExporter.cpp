/*
 * Builds .syx content by joining dump messages from one generator per export, using the family
 * code fixed in the device manager rather than asking a device. exportPrograms sorts and
 * de-duplicates the requested numbers and skips those out of range. exportLibrary exports every
 * program, then appends each scale tuning and then each octave tuning. connectedChannel reads the
 * manager only if it already exists.
 */
#include "midi/protocol/SysExExporter.h"

#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/protocol/TuningSysEx.h"

#include <algorithm>

namespace midi
{

namespace
{

SysExGenerator makeGenerator(int channel)
{
    return SysExGenerator(channel, MidiDeviceManager::selvarineFamilyCode);
}

void append(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& message)
{
    bytes.insert(bytes.end(), message.begin(), message.end());
}

// The getter picks the tuning list and TuningSysEx picks the matching generator builder, so one
// loop serves both tuning kinds.
template <typename Tuning>
void appendTunings(std::vector<std::uint8_t>& bytes, SysExGenerator& generator,
                   const Tuning& (data::LibraryData::*get)(int) const, const data::LibraryData& library)
{
    for (int i = 0; i < data::LibraryData::numTunings; ++i)
        append(bytes, (generator.*TuningSysEx<Tuning>::makeDump)((library.*get)(i).getBytes(), i));
}

} // namespace

std::vector<std::uint8_t> SysExExporter::exportPrograms(const data::LibraryData& library,
                                                        std::vector<int> programs, int channel)
{
    std::sort(programs.begin(), programs.end());
    // E.g. {5, 2, 5, -1} becomes {-1, 2, 5}, and the range check below then skips -1.
    programs.erase(std::unique(programs.begin(), programs.end()), programs.end());
    auto generator = makeGenerator(channel);
    std::vector<std::uint8_t> bytes;
    for (const auto n : programs)
        if (n >= 0 && n < data::LibraryData::numPrograms)
            append(bytes, generator.makeProgramDump(library.getProgram(n).getBytes(), n));
    return bytes;
}

std::vector<std::uint8_t> SysExExporter::exportLibrary(const data::LibraryData& library, int channel)
{
    std::vector<int> all(data::LibraryData::numPrograms);
    for (int n = 0; n < data::LibraryData::numPrograms; ++n)
        all[static_cast<size_t>(n)] = n;
    auto bytes = exportPrograms(library, all, channel);
    auto generator = makeGenerator(channel);
    appendTunings(bytes, generator, &data::LibraryData::getScaleTuning, library);
    appendTunings(bytes, generator, &data::LibraryData::getOctaveTuning, library);
    return bytes;
}

int SysExExporter::connectedChannel()
{
    const auto* manager = MidiDeviceManager::getInstanceWithoutCreating();
    // A negative channel from the manager is exported as 0.
    return manager != nullptr ? std::max(0, manager->getChannel()) : 0;
}

} // namespace midi
