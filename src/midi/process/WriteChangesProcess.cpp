#include "midi/process/WriteChangesProcess.h"

#include "midi/protocol/ProgramDataTransmitter.h"
#include "midi/protocol/TuneOctDataTransmitter.h"
#include "midi/protocol/TuneScaleDataTransmitter.h"

namespace midi
{

WriteChangesProcess::WriteChangesProcess(const x58147_data::LibraryData& sourceLibrary,
                                         history::LibraryChanges changesToWrite)
    : DeviceCommunicationProcess("ConnectionWriteLibraryTitle", "CommunicationProcessWriteLibrary", true),
      source(sourceLibrary), changes(std::move(changesToWrite))
{
}

int WriteChangesProcess::Execute()
{
    written = {};
    x58147_midi::DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    // Each list is sent in order; a slot counts as written once it was acknowledged.
    const auto send = [this](const std::vector<int>& slots, std::vector<int>& done,
                             const std::function<int(int slot)>& transmit)
    {
        return TransmitItems(static_cast<int>(slots.size()),
                             [&](int i)
                             {
                                 const auto slot = slots[static_cast<size_t>(i)];
                                 const auto result = transmit(slot);
                                 if (result == resultNoError)
                                     done.push_back(slot);
                                 return result;
                             });
    };

    x58147_midi::ProgramDataTransmitter programTransmitter(channel);
    auto result = send(changes.programs, written.programs,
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
    result = send(changes.scales, written.scales,
                  [&](int i) { return scaleTransmitter.Transmit(source.getTuneScale(i), i); });
    if (result != resultNoError)
        return result;

    x58147_midi::TuneOctDataTransmitter octaveTransmitter(channel);
    result = send(changes.octaves, written.octaves,
                  [&](int i) { return octaveTransmitter.Transmit(source.getTuneOct(i), i); });
    if (result != resultNoError)
        return result;
    return ShouldStop() ? Cancel() : resultNoError;
}

} // namespace midi
