#pragma once

#include "data/ProgramData.h"
#include "midi/process/DeviceCommunicationProcess.h"

namespace x58147_midi
{

// Sends a program into the synthesizer's edit buffer.
class TransmitCurrentProgramProcess : public DeviceCommunicationProcess
{
public:
    explicit TransmitCurrentProgramProcess(const x58147_data::ProgramData& source);

    int Execute() override;

private:
    const x58147_data::ProgramData& source;
};

} // namespace x58147_midi
