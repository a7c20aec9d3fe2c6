#pragma once

#include "data/ScaleTuningData.h"
#include "midi/process/TransmitTuningProcess.h"

namespace midi
{

// Stores one scale tuning in a user scale slot of the synthesizer.
class TransmitScaleTuningProcess : public TransmitTuningProcess<data::ScaleTuningData>
{
public:
    TransmitScaleTuningProcess(int index, const data::ScaleTuningData& source)
        : TransmitTuningProcess("ConnectionWriteTuneScaleTitle", "CommunicationProcessWriteSelectedScale",
                                index, source)
    {
    }
};

} // namespace midi
