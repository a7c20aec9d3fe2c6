#pragma once

#include "data/ScaleTuningData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentScaleTuningProcess.h"

namespace midi
{

// Sends the current scale tuning into the synthesizer's edit buffer.
class AsyncCurrentScaleTuningTransmitter
    : public AsyncCurrentDataTransmitter<data::ScaleTuningData, TransmitCurrentScaleTuningProcess>
{
public:
    AsyncCurrentScaleTuningTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentTuneScaleTransmitter") {}
};

} // namespace midi
