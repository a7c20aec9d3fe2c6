/*
 * Writes a chosen subset of library records to the synthesizer. execute clears written, identifies
 * the device, runs receiveBackup when a keeper was given, then sends programs, favorites, scales
 * and octaves in that order, stopping at the first failure. A refused backup stops the run before
 * anything is written.
 */
#include "midi/process/WriteChangesProcess.h"

#include "midi/protocol/OctaveTuningDataReceiver.h"
#include "midi/protocol/OctaveTuningDataTransmitter.h"
#include "midi/protocol/ProgramDataReceiver.h"
#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/ScaleTuningDataReceiver.h"
#include "midi/protocol/ScaleTuningDataTransmitter.h"

namespace midi
{

WriteChangesProcess::WriteChangesProcess(const data::LibraryData& sourceLibrary,
                                         file::LibraryChanges changesToWrite, BackupKeeper keeper)
    : DeviceCommunicationProcess("ConnectionWriteChangesTitle", "CommunicationProcessWriteChanges", true),
      source(sourceLibrary), changes(std::move(changesToWrite)), keepBackup(std::move(keeper))
{
}

int WriteChangesProcess::receiveBackup()
{
    // A fresh library: unlisted slots keep default records, and only listed ones are filled.
    auto backup = std::make_unique<data::LibraryData>();
    // Shared by all three kinds: each listed slot is received and handed to store with that slot
    // number.
    const auto receive = [this](const std::vector<int>& slots, auto& receiver, auto&& store)
    {
        return receiveItems(
            static_cast<int>(slots.size()), 5, 5,
            [&](int i) { return receiver.receive(slots[static_cast<size_t>(i)]); },
            [&](int i) { store(slots[static_cast<size_t>(i)], receiver); });
    };
    ProgramDataReceiver programs(channel);
    auto result = receive(changes.programs, programs,
                          [&backup](int n, auto& r) { backup->getProgram(n) = r.getProgram(); });
    ScaleTuningDataReceiver scales(channel);
    // A kind is received only if every earlier kind came through, so the first failure is
    // returned.
    if (result == resultNoError)
        result = receive(changes.scales, scales,
                         [&backup](int i, auto& r) { backup->getScaleTuning(i) = r.getTuning(); });
    OctaveTuningDataReceiver octaves(channel);
    if (result == resultNoError)
        result = receive(changes.octaves, octaves,
                         [&backup](int i, auto& r) { backup->getOctaveTuning(i) = r.getTuning(); });
    if (result != resultNoError)
        return result;
    // Checked after all receiving, so a stop asked for during it writes nothing.
    if (shouldStop())
        return cancel();
    juce::String problem;
    if (!keepBackup(*backup, getDeviceIdentity(), problem))
    {
        // The keeper's problem is shown as detail and nothing is written.
        reportResult(resultNotKeptInHistory);
        setDetailText(problem);
        return resultNotKeptInHistory;
    }
    return resultNoError;
}

int WriteChangesProcess::execute()
{
    // Cleared so a repeated run reports only what it sent.
    written = {};
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;
    if (keepBackup != nullptr)
        if (const auto result = receiveBackup())
            return result;

    ProgramDataTransmitter programTransmitter(channel);
    // written.programs is handed over so a run cut short still records the program slots it wrote.
    auto result = transmitSlots(changes.programs, written.programs,
                                [&](int n) { return programTransmitter.transmit(source.getProgram(n), n); });
    if (result != resultNoError)
        return result;
    if (shouldStop())
        return cancel();

    if (changes.favorites)
    {
        if ((result = transmitFavorites(source.getFavoriteData())) != resultNoError)
            return result;
        // Set only after the favorites went through.
        written.favorites = true;
    }

    ScaleTuningDataTransmitter scaleTransmitter(channel);
    result = transmitSlots(changes.scales, written.scales,
                           [&](int i) { return scaleTransmitter.transmit(source.getScaleTuning(i), i); });
    if (result != resultNoError)
        return result;

    OctaveTuningDataTransmitter octaveTransmitter(channel);
    result = transmitSlots(changes.octaves, written.octaves,
                           [&](int i) { return octaveTransmitter.transmit(source.getOctaveTuning(i), i); });
    if (result != resultNoError)
        return result;
    return shouldStop() ? cancel() : resultNoError;
}

} // namespace midi
