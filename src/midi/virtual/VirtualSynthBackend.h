#pragma once

#include "midi/port/MidiDeviceBackend.h"
#include "midi/virtual/VirtualSelvarine.h"

#include <memory>
#include <mutex>
#include <vector>

namespace midi
{

// The built-in virtual selvarine as one input and one output device, "selvarine Virtual".
class VirtualSynthBackend : public MidiDeviceBackend
{
public:
    static constexpr const char* deviceName = "selvarine Virtual";

    explicit VirtualSynthBackend(std::shared_ptr<VirtualSelvarine> synth);
    ~VirtualSynthBackend() override;

    // The synthesizer that system MIDI services list from now on; null switches it off.
    static void switchOn(std::shared_ptr<VirtualSelvarine> synth);
    // The switched-on synthesizer; SELVARINE_VIRTUAL_SYNTH=1 switches one on from the environment.
    static std::shared_ptr<VirtualSelvarine> getSwitchedOnSynth();
    // Lets system MIDI services list the switched-on synthesizer (the programs call this at
    // start); switches one on from the environment when the arguments hold "--virtual-synth".
    // Returns the arguments without it.
    static juce::StringArray applyCommandLine(const juce::StringArray& arguments);

    juce::StringArray getInputDeviceNames() override;
    juce::StringArray getOutputDeviceNames() override;
    std::unique_ptr<MidiDeviceConnection> openInput(int index, MidiInputPort& port) override;
    std::unique_ptr<MidiDeviceConnection> openOutput(int index) override;

private:
    struct Inputs
    {
        std::mutex lock;
        std::vector<MidiInputPort*> ports;
    };

    std::shared_ptr<VirtualSelvarine> synth;
    std::shared_ptr<Inputs> inputs = std::make_shared<Inputs>();
    int sinkKey = 0;
};

} // namespace midi
