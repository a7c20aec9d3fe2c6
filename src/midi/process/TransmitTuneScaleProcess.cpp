/*
 * Identifies the device, then stores the scale tuning in the user scale slot given by index; a
 * nonzero result from open means nothing is sent.
 */
#include "midi/process/TransmitTuneScaleProcess.h"

#include "midi/protocol/TuneScaleDataTransmitter.h"

namespace x58147_midi
{

TransmitTuneScaleProcess::TransmitTuneScaleProcess(int tuningIndex, const x58147_data::TuneScaleData& record)
    : DeviceCommunicationProcess("ConnectionWriteTuneScaleTitle", "CommunicationProcessWriteSelectedScale",
                                 false),
      index(tuningIndex), source(record)
{
}

int TransmitTuneScaleProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    TuneScaleDataTransmitter transmitter(channel);
    return Finish(transmitter.Transmit(source, index));
}

} // namespace x58147_midi
