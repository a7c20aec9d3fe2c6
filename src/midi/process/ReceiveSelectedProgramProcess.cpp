/*
 * Reads the listed programs one by one after the inquiry and stores each in the library slot of
 * the same number.
 */
#include "midi/process/ReceiveSelectedProgramProcess.h"

#include "midi/protocol/ProgramDataReceiver.h"

#include <utility>

namespace midi
{

ReceiveSelectedProgramProcess::ReceiveSelectedProgramProcess(std::vector<int> numbers,
                                                             data::LibraryData& destinationLibrary)
    : DeviceCommunicationProcess("ConnectionReceiveSelectedProgramTitle",
                                 "CommunicationProcessReceiveSelectedProgram", true),
      programNumbers(std::move(numbers)), destination(destinationLibrary)
{
}

int ReceiveSelectedProgramProcess::execute()
{
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;

    ProgramDataReceiver receiver(channel);
    const auto count = static_cast<int>(programNumbers.size());
    // Item j is the j-th listed number, not a program number, so progress counts listed items:
    // three programs give 0, 1/3 and 2/3. An empty list returns resultNoError without a request,
    // and a repeated number is read and stored again.
    return receiveItems(
        count, 5, 5, [&](int j) { return receiver.receive(programNumbers[static_cast<size_t>(j)]); },
        [&](int j)
        {
            destination.getProgram(programNumbers[static_cast<size_t>(j)]) = receiver.getProgram();
            setProgress(static_cast<float>(j) / static_cast<float>(count));
        });
}

} // namespace midi
