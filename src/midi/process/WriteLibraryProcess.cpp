#include "midi/process/WriteLibraryProcess.h"

#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/TuneOctDataTransmitter.h"
#include "midi/protocol/TuneScaleDataTransmitter.h"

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

    // A slot counts as written once it was acknowledged.
    const auto noting = [](std::vector<int>& done, int slot, int result)
    {
        if (result == midi::resultNoError)
            done.push_back(slot);
        return result;
    };
    ProgramDataTransmitter programTransmitter(channel);
    auto result = TransmitItems(
        LibraryData::numPrograms, [&](int n)
        { return noting(written.programs, n, programTransmitter.Transmit(source.getProgram(n), n)); });
    if (result != midi::resultNoError)
        return result;

    if ((result = TransmitFavorites(source.getFavoriteData())) != midi::resultNoError)
        return result;
    written.favorites = true;

    TuneScaleDataTransmitter scaleTransmitter(channel);
    result = TransmitItems(
        LibraryData::numTunings, [&](int i)
        { return noting(written.scales, i, scaleTransmitter.Transmit(source.getTuneScale(i), i)); });
    if (result != midi::resultNoError)
        return result;

    TuneOctDataTransmitter octaveTransmitter(channel);
    result = TransmitItems(
        LibraryData::numTunings, [&](int i)
        { return noting(written.octaves, i, octaveTransmitter.Transmit(source.getTuneOct(i), i)); });
    if (result != midi::resultNoError)
        return result;
    return ShouldStop() ? Cancel() : midi::resultNoError;
}

} // namespace x58147_midi
