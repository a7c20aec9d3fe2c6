#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneScaleData.h"

namespace x58147_midi
{

// Sends a scale tuning into the synthesizer's current scale.
class CurrentTuneScaleTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentTuneScaleTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const x58147_data::TuneScaleData& scale);
};

} // namespace x58147_midi
