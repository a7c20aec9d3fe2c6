#pragma once

#include "midi/port/ByteStreamConnection.h"
#include "midi/port/MidiDeviceBackend.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace midi
{

// A device that speaks plain MIDI bytes over one stream.
struct ByteStreamDevice
{
    juce::String name;
    juce::String path;
    ByteStreamConnection::Kind kind = ByteStreamConnection::Kind::socket;
};

// Raw MIDI device nodes and Unix-domain sockets. Each device is both an input and
// an output; its stream is opened when the first of the two opens and closed when
// both are closed, so a peer answers on the connection it was asked on.
class ByteStreamBackend : public MidiDeviceBackend
{
public:
    using DeviceLister = std::function<std::vector<ByteStreamDevice>()>;

    explicit ByteStreamBackend(
        DeviceLister lister,
        int writeDeadlineMilliseconds = ByteStreamConnection::defaultWriteDeadlineMilliseconds);

    // The ALSA raw MIDI nodes, but for those of the cards the sequencer offers, then the
    // sockets named in SELVARINE_MIDI_SOCKETS.
    static std::vector<ByteStreamDevice> devicesFromSystem(const std::set<int>& cardsOfTheSequencer = {});

    juce::StringArray getInputDeviceNames() override;
    juce::StringArray getOutputDeviceNames() override;
    std::unique_ptr<MidiDeviceConnection> openInput(int index, MidiInputPort& port) override;
    std::unique_ptr<MidiDeviceConnection> openOutput(int index) override;
    // Compares the listed devices with those of the previous call.
    bool devicesChanged() override;

private:
    std::shared_ptr<ByteStreamConnection> connect(int index);

    DeviceLister listDevices;
    const int writeDeadlineMilliseconds;
    std::mutex lock;
    std::map<juce::String, std::weak_ptr<ByteStreamConnection>> connections;
    bool watching = false;
    juce::StringArray listedPaths;
};

} // namespace midi
