#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/TransmitTuningProcess.h"

namespace x58147_midi
{

// Stores one scale tuning in a user scale slot of the synthesizer.
class TransmitTuneScaleProcess : public TransmitTuningProcess<x58147_data::TuneScaleData>
{
public:
    TransmitTuneScaleProcess(int index, const x58147_data::TuneScaleData& source)
        : TransmitTuningProcess("ConnectionWriteTuneScaleTitle", "CommunicationProcessWriteSelectedScale",
                                index, source)
    {
    }
};

} // namespace x58147_midi
