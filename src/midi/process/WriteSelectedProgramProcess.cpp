#include "midi/process/WriteSelectedProgramProcess.h"

#include "midi/protocol/ProgramDataTransmitter.h"

#include <utility>

namespace x58147_midi
{

WriteSelectedProgramProcess::WriteSelectedProgramProcess(std::vector<int> numbers,
                                                         const x58147_data::LibraryData& sourceLibrary)
    : DeviceCommunicationProcess("ConnectionWriteSelectedProgramTitle",
                                 "CommunicationProcessWriteSelectedProgram", true),
      programNumbers(std::move(numbers)), source(sourceLibrary)
{
}

int WriteSelectedProgramProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    ProgramDataTransmitter transmitter(channel);
    const auto result = TransmitItems(static_cast<int>(programNumbers.size()),
                                      [&](int j)
                                      {
                                          const auto n = programNumbers[static_cast<size_t>(j)];
                                          return transmitter.Transmit(source.getProgram(n), n);
                                      });
    if (result != midi::resultNoError)
        return result;
    return ShouldStop() ? Cancel() : midi::resultNoError;
}

} // namespace x58147_midi
