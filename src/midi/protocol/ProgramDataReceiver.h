#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace x58147_midi
{

// Reads one stored program.
class ProgramDataReceiver : public MidiCommunicationTask
{
public:
    explicit ProgramDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int Receive(int programNumber);

    const x58147_data::ProgramData& GetProgram() const { return program; }

private:
    x58147_data::ProgramData program;
    std::vector<uint8_t> buffer;
};

} // namespace x58147_midi
