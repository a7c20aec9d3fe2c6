#pragma once

#include "midi/port/MidiDeviceBackend.h"

#include <mutex>
#include <set>
#include <vector>

// The ALSA library's own types, declared here so that its macros stay in the one source using it.
struct _snd_seq;
struct snd_seq_event;

namespace midi
{

// The ALSA sequencer's ports (how a USB-MIDI synthesizer shows up on a Linux
// desktop), named as `aconnect -l` shows them. Each open input or output is a
// sequencer client of our own: an input is read by the thread that handles its
// port's events, a piece of System Exclusive at a time, so the port layer's
// limit applies to every byte, and it hears the sequencer's announcements, so an
// unplugged device is noticed at once. Lists nothing on a machine without a
// sequencer device.
class AlsaSequencerBackend : public MidiDeviceBackend
{
public:
    struct SequencerPort
    {
        int client = -1;
        int port = -1;
        juce::String name;
        // The sound card the client belongs to; -1 for a program's client.
        int card = -1;
    };

    AlsaSequencerBackend();
    ~AlsaSequencerBackend() override;

    juce::StringArray getInputDeviceNames() override;
    juce::StringArray getOutputDeviceNames() override;
    std::unique_ptr<MidiDeviceConnection> openInput(int index, MidiInputPort& port) override;
    std::unique_ptr<MidiDeviceConnection> openOutput(int index) override;
    // Reads the sequencer's announcements of clients and ports that start or end, and lists
    // the ports again when there were any: our own clients come and go without a change.
    bool devicesChanged() override;

    // The cards whose MIDI the sequencer offers: their raw nodes are the same devices.
    std::set<int> cardsWithPorts();

    // Hands one event of the sequencer to the port: the bytes of a piece of System
    // Exclusive as they are, anything else as a short message. Returns false for an
    // announcement that the source client or port has gone.
    static bool passOn(const snd_seq_event& event, MidiInputPort& port, int sourceClient, int sourcePort);

private:
    static bool sequencerPresent();
    // True when the sequencer announced clients or ports that started or ended since the last call.
    bool announced();
    std::vector<SequencerPort> listPorts(bool input);

    std::mutex lock;
    // Opened on the first listing, for queries only.
    _snd_seq* query = nullptr;
    // Opened on the first question about changes, subscribed to the announcements.
    _snd_seq* announcements = nullptr;
    juce::StringArray listedPorts;
};

} // namespace midi
