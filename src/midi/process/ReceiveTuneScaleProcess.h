#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/ReceiveTuningProcess.h"

namespace x58147_midi
{

// Reads one user scale tuning into the destination record.
class ReceiveTuneScaleProcess : public ReceiveTuningProcess<x58147_data::TuneScaleData>
{
public:
    ReceiveTuneScaleProcess(int index, x58147_data::TuneScaleData& destination)
        : ReceiveTuningProcess("ConnectionReceiveTuneScaleTitle", "CommunicationProcessReceiveSelectedScale",
                               index, destination)
    {
    }
};

} // namespace x58147_midi
