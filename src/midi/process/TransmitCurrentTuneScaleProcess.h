#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/TransmitCurrentTuningProcess.h"

namespace x58147_midi
{

// Sends a scale tuning into the synthesizer's current scale.
class TransmitCurrentTuneScaleProcess : public TransmitCurrentTuningProcess<x58147_data::TuneScaleData>
{
public:
    explicit TransmitCurrentTuneScaleProcess(const x58147_data::TuneScaleData& source)
        : TransmitCurrentTuningProcess("ConnectionTransmitCurrentTuneScaleTitle",
                                       "CommunicationProcessTransmitCurrentTuneScale", source)
    {
    }
};

} // namespace x58147_midi
