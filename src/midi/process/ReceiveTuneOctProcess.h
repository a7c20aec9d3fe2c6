#pragma once

#include "data/TuneOctData.h"
#include "midi/process/ReceiveTuningProcess.h"

namespace x58147_midi
{

// Reads one user octave tuning into the destination record.
class ReceiveTuneOctProcess : public ReceiveTuningProcess<x58147_data::TuneOctData>
{
public:
    ReceiveTuneOctProcess(int index, x58147_data::TuneOctData& destination)
        : ReceiveTuningProcess("ConnectionReceiveTuneOctTitle", "CommunicationProcessReceiveSelectedOctave",
                               index, destination)
    {
    }
};

} // namespace x58147_midi
