#pragma once

#include "midi/protocol/MidiCommunicationTask.h"
#include "midi/protocol/TuningSysEx.h"

namespace x58147_midi
{

// Stores one user tuning of the record's kind.
template <typename Tuning> class TuningDataTransmitter : public MidiCommunicationTask
{
public:
    explicit TuningDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const Tuning& tuning, int index)
    {
        return Deliver((MakeGenerator().*TuningSysEx<Tuning>::makeDump)(tuning.getBytes(), index), 3000);
    }
};

} // namespace x58147_midi
