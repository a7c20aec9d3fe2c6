#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Sends a scale tuning into the synthesizer's current scale.
class TransmitCurrentTuneScaleProcess : public DeviceCommunicationProcess
{
public:
    explicit TransmitCurrentTuneScaleProcess(const x58147_data::TuneScaleData& source);

    int Execute() override;

private:
    const x58147_data::TuneScaleData& source;
};

} // namespace x58147_midi
