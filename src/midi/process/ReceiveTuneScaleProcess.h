#pragma once

#include "data/TuneScaleData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Reads one user scale tuning into the destination record.
class ReceiveTuneScaleProcess : public DeviceCommunicationProcess
{
public:
    ReceiveTuneScaleProcess(int index, x58147_data::TuneScaleData& destination);

    int Execute() override;

private:
    int index;
    x58147_data::TuneScaleData& destination;
};

} // namespace x58147_midi
