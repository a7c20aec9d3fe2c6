#pragma once

#include "data/ProgramData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentProgramProcess.h"

namespace x58147_midi
{

// Sends the current program into the synthesizer's edit buffer.
class AsyncCurrentProgramTransmitter
    : public AsyncCurrentDataTransmitter<x58147_data::ProgramData, TransmitCurrentProgramProcess>
{
public:
    AsyncCurrentProgramTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentProgramTransmitter") {}
};

} // namespace x58147_midi
