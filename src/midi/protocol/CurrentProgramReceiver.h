#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace x58147_midi
{

// Reads the synthesizer's current (edit) program.
class CurrentProgramReceiver : public MidiCommunicationTask
{
public:
    explicit CurrentProgramReceiver(int channel) : MidiCommunicationTask(channel) {}

    int Receive();

    const x58147_data::ProgramData& GetProgram() const { return program; }

private:
    x58147_data::ProgramData program;
    std::vector<uint8_t> buffer;
};

} // namespace x58147_midi
