/*
 * Reads one scale tuning after the inquiry, as a process that cannot be canceled. The tuning is
 * copied into the destination record only when the receive succeeds, so a failure leaves the
 * record as it was.
 */
#include "midi/process/ReceiveTuneScaleProcess.h"

#include "midi/protocol/TuneScaleDataReceiver.h"

namespace x58147_midi
{

ReceiveTuneScaleProcess::ReceiveTuneScaleProcess(int tuningIndex, x58147_data::TuneScaleData& record)
    : DeviceCommunicationProcess("ConnectionReceiveTuneScaleTitle",
                                 "CommunicationProcessReceiveSelectedScale", false),
      index(tuningIndex), destination(record)
{
}

int ReceiveTuneScaleProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    TuneScaleDataReceiver receiver(channel);
    const auto result = receiver.Receive(index);
    if (result == midi::resultNoError)
        destination = receiver.GetTuneScale();
    // Finish sets the texts of a failure; success returns resultNoError.
    return Finish(result);
}

} // namespace x58147_midi
