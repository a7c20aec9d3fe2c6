#include "midi/process/TransmitCurrentProgramProcess.h"

#include "midi/protocol/CurrentProgramTransmitter.h"

namespace x58147_midi
{

TransmitCurrentProgramProcess::TransmitCurrentProgramProcess(const x58147_data::ProgramData& record)
    : DeviceCommunicationProcess("ConnectionTransmitCurrentProgramTitle",
                                 "CommunicationProcessTransmitCurrentProgram", false),
      source(record)
{
}

int TransmitCurrentProgramProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    CurrentProgramTransmitter transmitter(channel);
    return Finish(transmitter.Transmit(source));
}

} // namespace x58147_midi
