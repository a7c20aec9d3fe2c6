/*
 * Reads the synthesizer's memory in four stages after the inquiry: every program, then the global
 * data for the favorites, then each scale tuning and each octave tuning. Each stage ends the
 * process at its first failure or cancel, and progress starts again from 0 in each stage.
 */
#include "midi/process/ReceiveLibraryProcess.h"

#include "midi/protocol/GlobalDataReceiver.h"
#include "midi/protocol/OctaveTuningDataReceiver.h"
#include "midi/protocol/ProgramDataReceiver.h"
#include "midi/protocol/ScaleTuningDataReceiver.h"
#include "midi/protocol/SysExGenerator.h"

namespace midi
{

ReceiveLibraryProcess::ReceiveLibraryProcess(data::LibraryData& destinationLibrary, const char* titleKey,
                                             const char* statusKey)
    : DeviceCommunicationProcess(titleKey, statusKey, true), destination(destinationLibrary)
{
}

int ReceiveLibraryProcess::execute()
{
    using data::LibraryData;
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;

    ProgramDataReceiver programReceiver(channel);
    // Five retries for the first program and again after each success.
    auto result = receiveItems(
        LibraryData::numPrograms, 5, 5, [&](int n) { return programReceiver.receive(n); },
        [&](int n)
        {
            destination.getProgram(n) = programReceiver.getProgram();
            setProgress(static_cast<float>(n) / LibraryData::numPrograms);
        });
    if (result != resultNoError)
        return result;

    GlobalDataReceiver globalReceiver(channel);
    result = globalReceiver.receive();
    // receive sets no texts itself, unlike receiveItems, so this failure is reported here.
    if (result != resultNoError)
        return reportResult(result);
    const auto& global = globalReceiver.getBuffer();
    for (int i = 0; i < data::FavoriteData::numSlots; ++i)
        destination.getFavoriteData().setFavorite(
            0, i, global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)]);

    ScaleTuningDataReceiver scaleReceiver(channel);
    // Scale tunings get five retries for the first item but only three after each success.
    result = receiveItems(
        LibraryData::numTunings, 5, 3, [&](int i) { return scaleReceiver.receive(i); },
        [&](int i)
        {
            destination.getScaleTuning(i) = scaleReceiver.getTuning();
            setProgress(static_cast<float>(i) / LibraryData::numTunings);
        });
    if (result != resultNoError)
        return result;
    // The store callback stops at (count-1)/count, so each tuning stage sets 1 explicitly at its
    // end.
    setProgress(1.0f);

    OctaveTuningDataReceiver octaveReceiver(channel);
    result = receiveItems(
        LibraryData::numTunings, 3, 3, [&](int i) { return octaveReceiver.receive(i); },
        [&](int i)
        {
            destination.getOctaveTuning(i) = octaveReceiver.getTuning();
            setProgress(static_cast<float>(i) / LibraryData::numTunings);
        });
    if (result != resultNoError)
        return result;
    setProgress(1.0f);
    return resultNoError;
}

} // namespace midi
