#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace x58147_midi
{

// Sends a program into the synthesizer's edit buffer.
class CurrentProgramTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentProgramTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::ProgramData& program);
};

} // namespace x58147_midi
