#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

namespace x58147_midi
{

// Reads the synthesizer's global settings.
class GlobalDataReceiver : public MidiCommunicationTask
{
public:
    explicit GlobalDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int Receive();

    // The global data exactly as received.
    const std::vector<uint8_t>& GetBuffer() const { return buffer; }

private:
    std::vector<uint8_t> buffer;
};

} // namespace x58147_midi
