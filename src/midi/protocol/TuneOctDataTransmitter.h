#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneOctData.h"

namespace x58147_midi
{

// Stores one user octave tuning.
class TuneOctDataTransmitter : public MidiCommunicationTask
{
public:
    explicit TuneOctDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::TuneOctData& octave, int index);
};

} // namespace x58147_midi
