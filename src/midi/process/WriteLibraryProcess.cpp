#include "midi/process/WriteLibraryProcess.h"

#include "midi/protocol/GlobalDataReceiver.h"
#include "midi/protocol/GlobalDataTransmitter.h"
#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/SysExGenerator.h"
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
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    ProgramDataTransmitter programTransmitter(channel);
    auto result = TransmitItems(LibraryData::numPrograms,
                                [&](int n) { return programTransmitter.Transmit(source.getProgram(n), n); });
    if (result != midi::resultNoError)
        return result;

    // The synthesizer's other global settings are kept: only the favorites change.
    GlobalDataReceiver globalReceiver(channel);
    result = globalReceiver.Receive();
    if (result != midi::resultNoError)
        return ReportResult(result);
    if (ShouldStop())
        return Cancel();
    auto global = globalReceiver.GetBuffer();
    global.resize(SysExGenerator::globalSize, 0);
    for (int i = 0; i < x58147_data::FavoriteData::numSlots; ++i)
        global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)] =
            static_cast<uint8_t>(source.getFavoriteData().getFavorite(0, i) & 0xFF);
    GlobalDataTransmitter globalTransmitter(channel);
    if ((result = globalTransmitter.Transmit(global)) != midi::resultNoError)
        return ReportResult(result);

    TuneScaleDataTransmitter scaleTransmitter(channel);
    result = TransmitItems(LibraryData::numTunings,
                           [&](int i) { return scaleTransmitter.Transmit(source.getTuneScale(i), i); });
    if (result != midi::resultNoError)
        return result;

    TuneOctDataTransmitter octaveTransmitter(channel);
    result = TransmitItems(LibraryData::numTunings,
                           [&](int i) { return octaveTransmitter.Transmit(source.getTuneOct(i), i); });
    if (result != midi::resultNoError)
        return result;
    return ShouldStop() ? Cancel() : midi::resultNoError;
}

} // namespace x58147_midi
