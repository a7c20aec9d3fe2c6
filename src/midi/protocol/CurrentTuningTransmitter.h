#pragma once

#include "midi/protocol/MidiCommunicationTask.h"
#include "midi/protocol/TuningSysEx.h"

namespace midi
{

// Sends a tuning into the synthesizer's current tuning of the record's kind.
template <typename Tuning> class CurrentTuningTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentTuningTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int transmit(const Tuning& tuning)
    {
        return deliver(
            (makeGenerator().*TuningSysEx<Tuning>::makeDump)(tuning.getBytes(), SysExGenerator::currentIndex),
            5000);
    }
};

} // namespace midi
