#pragma once

#include "data/ScaleTuningData.h"
#include "midi/process/ReceiveTuningProcess.h"

namespace midi
{

// Reads one user scale tuning into the destination record.
class ReceiveScaleTuningProcess : public ReceiveTuningProcess<data::ScaleTuningData>
{
public:
    ReceiveScaleTuningProcess(int index, data::ScaleTuningData& destination)
        : ReceiveTuningProcess("ConnectionReceiveTuneScaleTitle", "CommunicationProcessReceiveSelectedScale",
                               index, destination)
    {
    }
};

} // namespace midi
