#pragma once

#include "data/TuneOctData.h"
#include "midi/process/TransmitTuningProcess.h"

namespace x58147_midi
{

// Stores one octave tuning in a user octave slot of the synthesizer.
class TransmitTuneOctProcess : public TransmitTuningProcess<x58147_data::TuneOctData>
{
public:
    TransmitTuneOctProcess(int index, const x58147_data::TuneOctData& source)
        : TransmitTuningProcess("ConnectionWriteTuneOctTitle", "CommunicationProcessWriteSelectedOctave",
                                index, source)
    {
    }
};

} // namespace x58147_midi
