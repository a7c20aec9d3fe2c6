/*
 * Identifies the device, then sends the scale tuning into the synthesizer's current scale rather
 * than a user slot; the record is held by reference and must outlive the run.
 */
#include "midi/process/TransmitCurrentTuneScaleProcess.h"

#include "midi/protocol/CurrentTuneScaleTransmitter.h"

namespace x58147_midi
{

TransmitCurrentTuneScaleProcess::TransmitCurrentTuneScaleProcess(const x58147_data::TuneScaleData& record)
    : DeviceCommunicationProcess("ConnectionTransmitCurrentTuneScaleTitle",
                                 "CommunicationProcessTransmitCurrentTuneScale", false),
      source(record)
{
}

int TransmitCurrentTuneScaleProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    CurrentTuneScaleTransmitter transmitter(channel);
    return Finish(transmitter.Transmit(source));
}

} // namespace x58147_midi
