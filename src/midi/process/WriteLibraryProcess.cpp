#include "midi/process/WriteLibraryProcess.h"

#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/TuneOctDataTransmitter.h"
#include "midi/protocol/TuneScaleDataTransmitter.h"

#include <numeric>

namespace x58147_midi
{

WriteLibraryProcess::WriteLibraryProcess(const x58147_data::LibraryData& sourceLibrary)
    : DeviceCommunicationProcess("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source(sourceLibrary)
{
}

int WriteLibraryProcess::Execute()
{
    using x58147_data::LibraryData;
    written = {};
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    // Every slot of each kind, in order.
    const auto all = [](int count)
    {
        std::vector<int> slots(static_cast<size_t>(count));
        std::iota(slots.begin(), slots.end(), 0);
        return slots;
    };
    ProgramDataTransmitter programTransmitter(channel);
    auto result = TransmitSlots(all(LibraryData::numPrograms), written.programs,
                                [&](int n) { return programTransmitter.Transmit(source.getProgram(n), n); });
    if (result != midi::resultNoError)
        return result;

    if ((result = TransmitFavorites(source.getFavoriteData())) != midi::resultNoError)
        return result;
    written.favorites = true;

    TuneScaleDataTransmitter scaleTransmitter(channel);
    result = TransmitSlots(all(LibraryData::numTunings), written.scales,
                           [&](int i) { return scaleTransmitter.Transmit(source.getTuneScale(i), i); });
    if (result != midi::resultNoError)
        return result;

    TuneOctDataTransmitter octaveTransmitter(channel);
    result = TransmitSlots(all(LibraryData::numTunings), written.octaves,
                           [&](int i) { return octaveTransmitter.Transmit(source.getTuneOct(i), i); });
    if (result != midi::resultNoError)
        return result;
    return ShouldStop() ? Cancel() : midi::resultNoError;
}

} // namespace x58147_midi
