/*
 * Declares a task that writes one program to a given program number and returns the result code.
 */
#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace midi
{

// Stores one program.
class ProgramDataTransmitter : public MidiCommunicationTask
{
public:
    explicit ProgramDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int transmit(const data::ProgramData& program, int programNumber);
};

} // namespace midi
