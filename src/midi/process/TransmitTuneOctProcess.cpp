/*
 * Identifies the device, then stores the octave tuning in the user octave slot given by index; a
 * nonzero result from open means nothing is sent.
 */
#include "midi/process/TransmitTuneOctProcess.h"

#include "midi/protocol/TuneOctDataTransmitter.h"

namespace x58147_midi
{

TransmitTuneOctProcess::TransmitTuneOctProcess(int tuningIndex, const x58147_data::TuneOctData& record)
    : DeviceCommunicationProcess("ConnectionWriteTuneOctTitle", "CommunicationProcessWriteSelectedOctave",
                                 false),
      index(tuningIndex), source(record)
{
}

int TransmitTuneOctProcess::Execute()
{
    DeviceInquiry inquiry;
    if (const auto result = Open(inquiry))
        return result;

    TuneOctDataTransmitter transmitter(channel);
    return Finish(transmitter.Transmit(source, index));
}

} // namespace x58147_midi
