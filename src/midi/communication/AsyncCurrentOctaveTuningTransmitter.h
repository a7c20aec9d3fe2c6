#pragma once

#include "data/OctaveTuningData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentOctaveTuningProcess.h"

namespace midi
{

// Sends the current octave tuning into the synthesizer's edit buffer.
class AsyncCurrentOctaveTuningTransmitter
    : public AsyncCurrentDataTransmitter<data::OctaveTuningData, TransmitCurrentOctaveTuningProcess>
{
public:
    AsyncCurrentOctaveTuningTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentTuneOctTransmitter") {}
};

} // namespace midi
