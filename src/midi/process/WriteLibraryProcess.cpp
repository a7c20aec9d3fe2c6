/*
 * Writes every program, the favorites and every scale and octave tuning to the synthesizer, in
 * that order, after identifying the device. Each kind is sent only if the one before succeeded,
 * and written tracks what got through.
 */
#include "midi/process/WriteLibraryProcess.h"

#include "midi/protocol/OctaveTuningDataTransmitter.h"
#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/ScaleTuningDataTransmitter.h"

#include <numeric>

namespace midi
{

WriteLibraryProcess::WriteLibraryProcess(const data::LibraryData& sourceLibrary)
    : DeviceCommunicationProcess("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source(sourceLibrary)
{
}

int WriteLibraryProcess::execute()
{
    using data::LibraryData;
    written = {};
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;

    // Every slot of each kind, in order.
    const auto all = [](int count)
    {
        std::vector<int> slots(static_cast<size_t>(count));
        // Numbers the slots from zero: all(3) gives {0, 1, 2}.
        std::iota(slots.begin(), slots.end(), 0);
        return slots;
    };
    ProgramDataTransmitter programTransmitter(channel);
    auto result = transmitSlots(all(LibraryData::numPrograms), written.programs,
                                [&](int n) { return programTransmitter.transmit(source.getProgram(n), n); });
    if (result != resultNoError)
        return result;

    // Favorites are always sent here; nothing selects them.
    if ((result = transmitFavorites(source.getFavoriteData())) != resultNoError)
        return result;
    written.favorites = true;

    ScaleTuningDataTransmitter scaleTransmitter(channel);
    result = transmitSlots(all(LibraryData::numTunings), written.scales,
                           [&](int i) { return scaleTransmitter.transmit(source.getScaleTuning(i), i); });
    if (result != resultNoError)
        return result;

    OctaveTuningDataTransmitter octaveTransmitter(channel);
    result = transmitSlots(all(LibraryData::numTunings), written.octaves,
                           [&](int i) { return octaveTransmitter.transmit(source.getOctaveTuning(i), i); });
    if (result != resultNoError)
        return result;
    // The only explicit stop check in this run, after all kinds are sent.
    return shouldStop() ? cancel() : resultNoError;
}

} // namespace midi
