#include "midi/process/ReceiveSelectedProgramProcess.h"

#include "midi/protocol/ProgramDataReceiver.h"

#include <utility>

namespace x58147_midi
{

ReceiveSelectedProgramProcess::ReceiveSelectedProgramProcess(std::vector<int> numbers,
                                                             x58147_data::LibraryData& destinationLibrary)
    : DeviceCommunicationProcess("ConnectionReceiveSelectedProgramTitle",
                                 "CommunicationProcessReceiveSelectedProgram", true),
      programNumbers(std::move(numbers)), destination(destinationLibrary)
{
}

int ReceiveSelectedProgramProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    ProgramDataReceiver receiver(channel);
    const auto count = static_cast<int>(programNumbers.size());
    return ReceiveItems(
        count, 5, 5, [&](int j) { return receiver.Receive(programNumbers[static_cast<size_t>(j)]); },
        [&](int j)
        {
            destination.getProgram(programNumbers[static_cast<size_t>(j)]) = receiver.GetProgram();
            SetProgress(static_cast<float>(j) / static_cast<float>(count));
        });
}

} // namespace x58147_midi
