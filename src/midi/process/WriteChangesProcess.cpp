#include "midi/process/WriteChangesProcess.h"

#include "midi/protocol/ProgramDataReceiver.h"
#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/TuneOctDataReceiver.h"
#include "midi/protocol/TuneOctDataTransmitter.h"
#include "midi/protocol/TuneScaleDataReceiver.h"
#include "midi/protocol/TuneScaleDataTransmitter.h"

namespace midi
{

WriteChangesProcess::WriteChangesProcess(const x58147_data::LibraryData& sourceLibrary,
                                         history::LibraryChanges changesToWrite,
                                         x58147_data::LibraryData* backupLibrary)
    : DeviceCommunicationProcess("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source(sourceLibrary), changes(std::move(changesToWrite)), backup(backupLibrary)
{
}

int WriteChangesProcess::ReceiveBackup()
{
    const auto receive = [this](const std::vector<int>& slots, auto& receiver, auto&& store)
    {
        return ReceiveItems(
            static_cast<int>(slots.size()), 5, 5,
            [&](int i) { return receiver.Receive(slots[static_cast<size_t>(i)]); },
            [&](int i) { store(slots[static_cast<size_t>(i)], receiver); });
    };
    x58147_midi::ProgramDataReceiver programs(channel);
    auto result = receive(changes.programs, programs,
                          [this](int n, auto& r) { backup->getProgram(n) = r.GetProgram(); });
    x58147_midi::TuneScaleDataReceiver scales(channel);
    if (result == resultNoError)
        result = receive(changes.scales, scales,
                         [this](int i, auto& r) { backup->getTuneScale(i) = r.GetTuning(); });
    x58147_midi::TuneOctDataReceiver octaves(channel);
    if (result == resultNoError)
        result = receive(changes.octaves, octaves,
                         [this](int i, auto& r) { backup->getTuneOct(i) = r.GetTuning(); });
    if (result == resultNoError && ShouldStop())
        return Cancel();
    backedUp = result == resultNoError;
    return result;
}

int WriteChangesProcess::Execute()
{
    written = {};
    x58147_midi::DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;
    if (backup != nullptr)
        if (const auto result = ReceiveBackup())
            return result;

    x58147_midi::ProgramDataTransmitter programTransmitter(channel);
    auto result = TransmitSlots(changes.programs, written.programs,
                                [&](int n) { return programTransmitter.Transmit(source.getProgram(n), n); });
    if (result != resultNoError)
        return result;
    if (ShouldStop())
        return Cancel();

    if (changes.favorites)
    {
        if ((result = TransmitFavorites(source.getFavoriteData())) != resultNoError)
            return result;
        written.favorites = true;
    }

    x58147_midi::TuneScaleDataTransmitter scaleTransmitter(channel);
    result = TransmitSlots(changes.scales, written.scales,
                           [&](int i) { return scaleTransmitter.Transmit(source.getTuneScale(i), i); });
    if (result != resultNoError)
        return result;

    x58147_midi::TuneOctDataTransmitter octaveTransmitter(channel);
    result = TransmitSlots(changes.octaves, written.octaves,
                           [&](int i) { return octaveTransmitter.Transmit(source.getTuneOct(i), i); });
    if (result != resultNoError)
        return result;
    return ShouldStop() ? Cancel() : resultNoError;
}

} // namespace midi
