/*
 * Identifies the device, then sends the program to the synthesizer's edit buffer; the run ends
 * with finish applied to the transmitter's result.
 */
#include "midi/process/TransmitCurrentProgramProcess.h"

#include "midi/protocol/CurrentProgramTransmitter.h"

namespace midi
{

TransmitCurrentProgramProcess::TransmitCurrentProgramProcess(const data::ProgramData& record)
    : DeviceCommunicationProcess("ConnectionTransmitCurrentProgramTitle",
                                 "CommunicationProcessTransmitCurrentProgram", false),
      source(record)
{
}

int TransmitCurrentProgramProcess::execute()
{
    DeviceInquiry inquiry;
    // Any nonzero result from open stops the run before the program is sent.
    if (const auto result = open(inquiry))
        return result;

    CurrentProgramTransmitter transmitter(channel);
    return finish(transmitter.transmit(source));
}

} // namespace midi
