#pragma once

#include "data/ProgramData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace midi
{

// Sends a program into the synthesizer's edit buffer.
class TransmitCurrentProgramProcess : public DeviceCommunicationProcess
{
public:
    explicit TransmitCurrentProgramProcess(const data::ProgramData& source);

    int execute() override;

private:
    const data::ProgramData& source;
};

} // namespace midi
