#pragma once

#include "midi/port/MidiDeviceBackend.h"

namespace midi
{

// The ALSA sequencer's ports (how a USB-MIDI synthesizer shows up on a Linux
// desktop), through the framework's MIDI devices. Lists nothing on a machine
// without a sequencer device.
class AlsaSequencerBackend : public MidiDeviceBackend
{
public:
    juce::StringArray getInputDeviceNames() override;
    juce::StringArray getOutputDeviceNames() override;
    std::unique_ptr<MidiDeviceConnection> openInput(int index, MidiInputPort& port) override;
    std::unique_ptr<MidiDeviceConnection> openOutput(int index) override;

private:
    static bool sequencerPresent();
};

} // namespace midi
