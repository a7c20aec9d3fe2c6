#pragma once

#include "midi/protocol/MidiCommunicationTask.h"
#include "midi/protocol/TuningSysEx.h"

namespace x58147_midi
{

// Sends a tuning into the synthesizer's current tuning of the record's kind.
template <typename Tuning> class CurrentTuningTransmitter : public MidiCommunicationTask
{
public:
    explicit CurrentTuningTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const Tuning& tuning)
    {
        return Deliver(
            (MakeGenerator().*TuningSysEx<Tuning>::makeDump)(tuning.getBytes(), SysExGenerator::currentIndex),
            5000);
    }
};

} // namespace x58147_midi
