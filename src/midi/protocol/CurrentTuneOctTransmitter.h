#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneOctData.h"

namespace x58147_midi
{

// Sends an octave tuning into the synthesizer's current octave.
class CurrentTuneOctTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentTuneOctTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::TuneOctData& octave);
};

} // namespace x58147_midi
