#pragma once

#include "data/OctaveTuningData.h"
#include "midi/process/TransmitTuningProcess.h"

namespace midi
{

// Stores one octave tuning in a user octave slot of the synthesizer.
class TransmitOctaveTuningProcess : public TransmitTuningProcess<data::OctaveTuningData>
{
public:
    TransmitOctaveTuningProcess(int index, const data::OctaveTuningData& source)
        : TransmitTuningProcess("ConnectionWriteTuneOctTitle", "CommunicationProcessWriteSelectedOctave",
                                index, source)
    {
    }
};

} // namespace midi
