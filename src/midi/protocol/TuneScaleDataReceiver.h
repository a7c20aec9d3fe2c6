#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneScaleData.h"

namespace x58147_midi
{

// Reads one user scale tuning.
class TuneScaleDataReceiver : public MidiCommunicationTask
{
public:
    explicit TuneScaleDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int Receive(int index);

    const x58147_data::TuneScaleData& GetTuneScale() const { return scale; }

private:
    x58147_data::TuneScaleData scale;
    std::vector<uint8_t> buffer;
};

} // namespace x58147_midi
