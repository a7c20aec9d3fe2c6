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
    const auto send =
        [this](const std::vector<int>& items, std::vector<int>& done, auto& transmitter, auto get)
    {
        return TransmitItems(static_cast<int>(items.size()),
                             [&](int i)
                             {
                                 const auto slot = items[static_cast<size_t>(i)];
                                 const auto result = transmitter.Transmit((source.*get)(slot), slot);
                                 if (result == resultNoError)
                                     done.push_back(slot);
                                 return result;
                             });
    };

    x58147_midi::ProgramDataTransmitter programTransmitter(channel);
    auto result = send(changes.programs, written.programs, programTransmitter,
                       static_cast<const x58147_data::ProgramData& (x58147_data::LibraryData::*)(int) const>(
                           &x58147_data::LibraryData::getProgram));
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
    result = send(changes.scales, written.scales, scaleTransmitter,
                  static_cast<const x58147_data::TuneScaleData& (x58147_data::LibraryData::*)(int) const>(
                      &x58147_data::LibraryData::getTuneScale));
    if (result != resultNoError)
        return result;

    x58147_midi::TuneOctDataTransmitter octaveTransmitter(channel);
    result = send(changes.octaves, written.octaves, octaveTransmitter,
                  static_cast<const x58147_data::TuneOctData& (x58147_data::LibraryData::*)(int) const>(
                      &x58147_data::LibraryData::getTuneOct));
    if (result != resultNoError)
        return result;
    return ShouldStop() ? Cancel() : resultNoError;
}

} // namespace midi
