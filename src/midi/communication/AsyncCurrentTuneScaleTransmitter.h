#pragma once

#include "data/TuneScaleData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentTuneScaleProcess.h"

namespace x58147_midi
{

// Sends the current scale tuning into the synthesizer's edit buffer.
class AsyncCurrentTuneScaleTransmitter
    : public AsyncCurrentDataTransmitter<x58147_data::TuneScaleData, TransmitCurrentTuneScaleProcess>
{
public:
    AsyncCurrentTuneScaleTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentTuneScaleTransmitter") {}
};

} // namespace x58147_midi
