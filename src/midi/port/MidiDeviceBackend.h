#pragma once

#include <cstddef>
#include <cstdint>
#include <juce_core/juce_core.h>
#include <memory>

namespace midi
{

class MidiInputPort;

// An open input or output of a backend. An input feeds its port until it is
// destroyed; destruction waits for a delivery in progress.
class MidiDeviceConnection
{
public:
    virtual ~MidiDeviceConnection() = default;
    // Sends raw MIDI bytes now; false when the device refuses or is gone.
    virtual bool send(const uint8_t* bytes, size_t length) = 0;
    // Ends a send that waits for the device, from another thread; that send fails.
    virtual void abortSend() {}
    // False once the device has gone away or the connection has failed.
    virtual bool isAlive() const { return true; }
    // An input that its port's owner reads itself gives the descriptor to wait on;
    // -1 for one that feeds its port from a thread of its own.
    virtual int inputDescriptor() const { return -1; }
    // Reads what has arrived into the port without blocking; false once the device has ended.
    virtual bool readInput() { return false; }
};

// One source of MIDI devices (a kind of driver). Indices are the backend's own;
// the service numbers the devices of all backends in one list.
class MidiDeviceBackend
{
public:
    virtual ~MidiDeviceBackend() = default;

    virtual juce::StringArray getInputDeviceNames() = 0;
    virtual juce::StringArray getOutputDeviceNames() = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<MidiDeviceConnection> openInput(int index, MidiInputPort& port) = 0;
    virtual std::unique_ptr<MidiDeviceConnection> openOutput(int index) = 0;
    // True when devices came or went since the previous call; the first call only starts watching.
    virtual bool devicesChanged() { return false; }
};

} // namespace midi
