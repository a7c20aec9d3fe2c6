#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

namespace midi
{

// Stores the synthesizer's global settings.
class GlobalDataTransmitter : public MidiCommunicationTask
{
public:
    explicit GlobalDataTransmitter(int channel) : MidiCommunicationTask(channel) {}

    int transmit(const std::vector<uint8_t>& globalData);
};

} // namespace midi
