#pragma once

#include "data/TuneOctData.h"
#include "midi/process/TransmitCurrentTuningProcess.h"

namespace x58147_midi
{

// Sends an octave tuning into the synthesizer's current octave.
class TransmitCurrentTuneOctProcess : public TransmitCurrentTuningProcess<x58147_data::TuneOctData>
{
public:
    explicit TransmitCurrentTuneOctProcess(const x58147_data::TuneOctData& source)
        : TransmitCurrentTuningProcess("ConnectionTransmitCurrentTuneOctTitle",
                                       "CommunicationProcessTransmitCurrentTuneOct", source)
    {
    }
};

} // namespace x58147_midi
