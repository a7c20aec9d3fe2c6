#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

namespace x58147_midi
{

// Stores the synthesizer's global settings.
class GlobalDataTransmitter : public MidiCommunicationTask
{
public:
    explicit GlobalDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int Transmit(const std::vector<uint8_t>& globalData);
};

} // namespace x58147_midi
