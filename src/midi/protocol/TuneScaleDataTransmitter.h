#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneScaleData.h"

namespace x58147_midi
{

// Stores one user scale tuning.
class TuneScaleDataTransmitter : public MidiCommunicationTask
{
public:
    explicit TuneScaleDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::TuneScaleData& scale, int index);
};

} // namespace x58147_midi
