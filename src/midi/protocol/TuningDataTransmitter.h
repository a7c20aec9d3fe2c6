#pragma once

#include "midi/protocol/MidiCommunicationTask.h"
#include "midi/protocol/TuningSysEx.h"

namespace midi
{

// Stores one user tuning of the record's kind.
template <typename Tuning> class TuningDataTransmitter : public MidiCommunicationTask
{
public:
    explicit TuningDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int transmit(const Tuning& tuning, int index)
    {
        return deliver((makeGenerator().*TuningSysEx<Tuning>::makeDump)(tuning.getBytes(), index), 3000);
    }
};

} // namespace midi
