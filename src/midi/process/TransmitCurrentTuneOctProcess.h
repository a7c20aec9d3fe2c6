#pragma once

#include "data/TuneOctData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Sends an octave tuning into the synthesizer's current octave.
class TransmitCurrentTuneOctProcess : public DeviceCommunicationProcess
{
public:
    explicit TransmitCurrentTuneOctProcess(const x58147_data::TuneOctData& source);

    int Execute() override;

private:
    const x58147_data::TuneOctData& source;
};

} // namespace x58147_midi
