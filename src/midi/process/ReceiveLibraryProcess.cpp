#include "midi/process/ReceiveLibraryProcess.h"

#include "midi/protocol/GlobalDataReceiver.h"
#include "midi/protocol/ProgramDataReceiver.h"
#include "midi/protocol/SysExGenerator.h"
#include "midi/protocol/TuneOctDataReceiver.h"
#include "midi/protocol/TuneScaleDataReceiver.h"

namespace x58147_midi
{

ReceiveLibraryProcess::ReceiveLibraryProcess(x58147_data::LibraryData& destinationLibrary)
    : DeviceCommunicationProcess("ConnectionReceiveLibraryTitle", "CommunicationProcessReceiveLibrary", true),
      destination(destinationLibrary)
{
}

int ReceiveLibraryProcess::Execute()
{
    using x58147_data::LibraryData;
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    ProgramDataReceiver programReceiver(channel);
    auto result = ReceiveItems(
        LibraryData::numPrograms, 5, 5, [&](int n) { return programReceiver.Receive(n); },
        [&](int n)
        {
            destination.getProgram(n) = programReceiver.GetProgram();
            SetProgress(static_cast<float>(n) / LibraryData::numPrograms);
        });
    if (result != midi::resultNoError)
        return result;

    GlobalDataReceiver globalReceiver(channel);
    result = globalReceiver.Receive();
    if (result != midi::resultNoError)
        return ReportResult(result);
    const auto& global = globalReceiver.GetBuffer();
    for (int i = 0; i < x58147_data::FavoriteData::numSlots; ++i)
        destination.getFavoriteData().setFavorite(
            0, i, global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)]);

    TuneScaleDataReceiver scaleReceiver(channel);
    result = ReceiveItems(
        LibraryData::numTunings, 5, 3, [&](int i) { return scaleReceiver.Receive(i); },
        [&](int i)
        {
            destination.getTuneScale(i) = scaleReceiver.GetTuning();
            SetProgress(static_cast<float>(i) / LibraryData::numTunings);
        });
    if (result != midi::resultNoError)
        return result;
    SetProgress(1.0f);

    TuneOctDataReceiver octaveReceiver(channel);
    result = ReceiveItems(
        LibraryData::numTunings, 3, 3, [&](int i) { return octaveReceiver.Receive(i); },
        [&](int i)
        {
            destination.getTuneOct(i) = octaveReceiver.GetTuning();
            SetProgress(static_cast<float>(i) / LibraryData::numTunings);
        });
    if (result != midi::resultNoError)
        return result;
    SetProgress(1.0f);
    return midi::resultNoError;
}

} // namespace x58147_midi
