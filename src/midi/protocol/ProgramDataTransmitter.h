#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace x58147_midi
{

// Stores one program.
class ProgramDataTransmitter : public MidiCommunicationTask
{
public:
    explicit ProgramDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::ProgramData& program, int programNumber);
};

} // namespace x58147_midi
