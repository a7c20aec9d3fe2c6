#pragma once

#include "data/TuneOctData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Stores one octave tuning in a user octave slot of the synthesizer.
class TransmitTuneOctProcess : public DeviceCommunicationProcess
{
public:
    TransmitTuneOctProcess(int index, const x58147_data::TuneOctData& source);

    int Execute() override;

private:
    int index;
    const x58147_data::TuneOctData& source;
};

} // namespace x58147_midi
