#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace midi
{

// Sends a program into the synthesizer's edit buffer.
class CurrentProgramTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentProgramTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int transmit(const data::ProgramData& program);
};

} // namespace midi
