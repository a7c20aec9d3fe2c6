/*
 * Sends each listed program of the library to the slot of the same number, in list order, once the
 * device has been identified.
 */
#include "midi/process/WriteSelectedProgramProcess.h"

#include "midi/protocol/ProgramDataTransmitter.h"

#include <utility>

namespace midi
{

WriteSelectedProgramProcess::WriteSelectedProgramProcess(std::vector<int> numbers,
                                                         const data::LibraryData& sourceLibrary)
    : DeviceCommunicationProcess("ConnectionWriteSelectedProgramTitle",
                                 "CommunicationProcessWriteSelectedProgram", true),
      programNumbers(std::move(numbers)), source(sourceLibrary)
{
}

int WriteSelectedProgramProcess::execute()
{
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;

    ProgramDataTransmitter transmitter(channel);
    const auto result = transmitItems(static_cast<int>(programNumbers.size()),
                                      [&](int j)
                                      {
                                          // With numbers {5, 2}, j = 0 sends program 5 to slot 5
                                          // and j = 1 sends program 2 to slot 2; a number listed
                                          // twice is sent twice.
                                          const auto n = programNumbers[static_cast<size_t>(j)];
                                          return transmitter.transmit(source.getProgram(n), n);
                                      });
    if (result != resultNoError)
        return result;
    return shouldStop() ? cancel() : resultNoError;
}

} // namespace midi
