#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include "data/TuneOctData.h"

namespace x58147_midi
{

// Reads one user octave tuning.
class TuneOctDataReceiver : public MidiCommunicationTask
{
public:
    explicit TuneOctDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int Receive(int index);

    const x58147_data::TuneOctData& GetTuneOct() const { return octave; }

private:
    x58147_data::TuneOctData octave;
    std::vector<uint8_t> buffer;
};

} // namespace x58147_midi
