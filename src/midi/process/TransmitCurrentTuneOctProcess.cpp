/*
 * Identifies the device, then sends the octave tuning into the synthesizer's current octave rather
 * than a user slot; the record is held by reference and must outlive the run.
 */
#include "midi/process/TransmitCurrentTuneOctProcess.h"

#include "midi/protocol/CurrentTuneOctTransmitter.h"

namespace x58147_midi
{

TransmitCurrentTuneOctProcess::TransmitCurrentTuneOctProcess(const x58147_data::TuneOctData& record)
    : DeviceCommunicationProcess("ConnectionTransmitCurrentTuneOctTitle",
                                 "CommunicationProcessTransmitCurrentTuneOct", false),
      source(record)
{
}

int TransmitCurrentTuneOctProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    CurrentTuneOctTransmitter transmitter(channel);
    return Finish(transmitter.Transmit(source));
}

} // namespace x58147_midi
