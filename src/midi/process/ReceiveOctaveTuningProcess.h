#pragma once

#include "data/OctaveTuningData.h"
#include "midi/process/ReceiveTuningProcess.h"

namespace midi
{

// Reads one user octave tuning into the destination record.
class ReceiveOctaveTuningProcess : public ReceiveTuningProcess<data::OctaveTuningData>
{
public:
    ReceiveOctaveTuningProcess(int index, data::OctaveTuningData& destination)
        : ReceiveTuningProcess("ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave",
                               index, destination)
    {
    }
};

} // namespace midi
