#pragma once

#include "data/ProgramData.h"
#include "midi/communication/AsyncCurrentDataTransmitter.h"
#include "midi/process/TransmitCurrentProgramProcess.h"

namespace midi
{

// Sends the current program into the synthesizer's edit buffer.
class AsyncCurrentProgramTransmitter
    : public AsyncCurrentDataTransmitter<data::ProgramData, TransmitCurrentProgramProcess>
{
public:
    AsyncCurrentProgramTransmitter() : AsyncCurrentDataTransmitter("AsyncCurrentProgramTransmitter") {}
};

} // namespace midi
