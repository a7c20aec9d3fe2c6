/*
 * Keeps the reply buffer and the program built from it for current-program reads on one channel.
 */
#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/ProgramData.h"

namespace midi
{

// Reads the synthesizer's current (edit) program.
class CurrentProgramReceiver : public MidiCommunicationTask
{
public:
    explicit CurrentProgramReceiver(int channel) : MidiCommunicationTask(channel) {}

    int receive();

    // A default record until a receive succeeds.
    const data::ProgramData& getProgram() const { return program; }

private:
    data::ProgramData program;
    std::vector<uint8_t> buffer;
};

} // namespace midi
