#pragma once

#include "data/ScaleTuningData.h"
#include "midi/process/TransmitCurrentTuningProcess.h"

namespace midi
{

// Sends a scale tuning into the synthesizer's current scale.
class TransmitCurrentScaleTuningProcess : public TransmitCurrentTuningProcess<data::ScaleTuningData>
{
public:
    explicit TransmitCurrentScaleTuningProcess(const data::ScaleTuningData& source)
        : TransmitCurrentTuningProcess("ConnectionTransmitCurrentTuneScaleTitle",
                                       "CommunicationProcessTransmitCurrentTuneScale", source)
    {
    }
};

} // namespace midi
