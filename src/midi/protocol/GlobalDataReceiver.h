#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

namespace midi
{

// Reads the synthesizer's global settings.
class GlobalDataReceiver : public MidiCommunicationTask
{
public:
    explicit GlobalDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int receive();

    // The global data exactly as received.
    const std::vector<uint8_t>& getBuffer() const { return buffer; }

private:
    std::vector<uint8_t> buffer;
};

} // namespace midi
