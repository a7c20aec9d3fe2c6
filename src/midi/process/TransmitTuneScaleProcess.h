#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Stores one scale tuning in a user scale slot of the synthesizer.
class TransmitTuneScaleProcess : public DeviceCommunicationProcess
{
public:
    TransmitTuneScaleProcess(int index, const x58147_data::TuneScaleData& source);

    int Execute() override;

private:
    int index;
    const x58147_data::TuneScaleData& source;
};

} // namespace x58147_midi
