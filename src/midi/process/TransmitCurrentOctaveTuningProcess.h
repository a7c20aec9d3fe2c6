#pragma once

#include "data/OctaveTuningData.h"
#include "midi/process/TransmitCurrentTuningProcess.h"

namespace midi
{

// Sends an octave tuning into the synthesizer's current octave.
class TransmitCurrentOctaveTuningProcess : public TransmitCurrentTuningProcess<data::OctaveTuningData>
{
public:
    explicit TransmitCurrentOctaveTuningProcess(const data::OctaveTuningData& source)
        : TransmitCurrentTuningProcess("ConnectionTransmitCurrentTuneOctTitle",
                                       "CommunicationProcessTransmitCurrentTuneOct", source)
    {
    }
};

} // namespace midi
