#pragma once

#include "data/TuneOctData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Reads one user octave tuning into the destination record.
class ReceiveTuneOctProcess : public DeviceCommunicationProcess
{
public:
    ReceiveTuneOctProcess(int index, x58147_data::TuneOctData& destination);

    int Execute() override;

private:
    int index;
    x58147_data::TuneOctData& destination;
};

} // namespace x58147_midi
