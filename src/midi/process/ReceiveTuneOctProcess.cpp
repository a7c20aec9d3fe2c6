/*
 * Reads one octave tuning after the inquiry, as a process that cannot be canceled. The tuning is
 * copied into the destination record only when the receive succeeds, so a failure leaves the
 * record as it was.
 */
#include "midi/process/ReceiveTuneOctProcess.h"

#include "midi/protocol/TuneOctDataReceiver.h"

namespace x58147_midi
{

ReceiveTuneOctProcess::ReceiveTuneOctProcess(int tuningIndex, x58147_data::TuneOctData& record)
    : DeviceCommunicationProcess("ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave",
                                 false),
      index(tuningIndex), destination(record)
{
}

int ReceiveTuneOctProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    TuneOctDataReceiver receiver(channel);
    const auto result = receiver.Receive(index);
    if (result == midi::resultNoError)
        destination = receiver.GetTuneOct();
    // Finish sets the texts of a failure; success returns resultNoError.
    return Finish(result);
}

} // namespace x58147_midi
