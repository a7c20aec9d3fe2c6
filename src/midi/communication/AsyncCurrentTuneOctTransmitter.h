#pragma once

#include "data/TuneOctData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentTuneOctProcess.h"

namespace x58147_midi
{

// Sends the current octave tuning into the synthesizer's edit buffer.
class AsyncCurrentTuneOctTransmitter
    : public AsyncCurrentDataTransmitter<x58147_data::TuneOctData, TransmitCurrentTuneOctProcess>
{
public:
    AsyncCurrentTuneOctTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentTuneOctTransmitter") {}
};

} // namespace x58147_midi
