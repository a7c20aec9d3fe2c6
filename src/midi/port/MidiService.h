#pragma once

#include "midi/port/MidiDeviceBackend.h"

#include <juce_core/juce_core.h>
#include <memory>
#include <mutex>
#include <vector>

namespace midi
{

class MidiServiceEventQueue;
class MidiInputPort;
class MidiOutputPort;

// The MIDI service of the program: numbered input and output devices with product
// names, gathered from its backends in order. Device numbers are positions in the
// lists as they are at the moment of the call.
class MidiService
{
public:
    explicit MidiService(std::vector<std::unique_ptr<MidiDeviceBackend>> backends);
    ~MidiService();

    // The backends of the running program, in device order: the ALSA sequencer,
    // raw MIDI devices and sockets, then the installed backend source's (the virtual
    // synthesizer when it is switched on).
    static std::vector<std::unique_ptr<MidiDeviceBackend>> createSystemBackends();

    int getNumInputDevices();
    int getNumOutputDevices();
    // False when the device does not exist; the name is then empty.
    bool getInputDeviceName(int index, juce::String& name);
    bool getOutputDeviceName(int index, juce::String& name);

    // Null when the device does not exist or refuses; events go to the target.
    std::unique_ptr<MidiInputPort> openInput(int index, MidiServiceEventQueue& target);
    std::unique_ptr<MidiOutputPort> openOutput(int index, MidiServiceEventQueue& target);
    // True when devices came or went since the previous call (a plug, an unplug); the first
    // call only starts watching.
    bool devicesChanged();
    // The devices whose last opening failed because another program holds them.
    juce::StringArray getBusyDeviceNames();

private:
    struct Location
    {
        MidiDeviceBackend* backend = nullptr;
        int index = -1;
        juce::String name;
    };
    Location locate(int index, bool input);
    int countDevices(bool input);
    bool getDeviceName(int index, bool input, juce::String& name);
    // Notes whether the device just opened, or failed to for being held elsewhere.
    void noteOpening(const juce::String& name, bool opened);

    std::mutex lock;
    std::vector<std::unique_ptr<MidiDeviceBackend>> backends;
    juce::StringArray busyDevices;
};

} // namespace midi
