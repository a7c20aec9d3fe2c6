/*
 * Declares a task that reads one program; after a successful receive, getProgram holds it and the
 * buffer holds the received bytes.
 */
#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace midi
{

// Reads one stored program.
class ProgramDataReceiver : public MidiCommunicationTask
{
public:
    explicit ProgramDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int receive(int programNumber);

    const data::ProgramData& getProgram() const { return program; }

private:
    data::ProgramData program;
    std::vector<uint8_t> buffer;
};

} // namespace midi
