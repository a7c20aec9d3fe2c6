#pragma once

#include "midi/port/MidiDeviceBackend.h"

#include <juce_audio_basics/juce_audio_basics.h>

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

    // Hands one message of the sequencer to the port: a short message as such, a
    // System Exclusive message as bytes unless it is longer than the port layer
    // assembles from any input (the framework hands it over whole).
    static void passOn(const juce::MidiMessage& message, MidiInputPort& port);

private:
    static bool sequencerPresent();
};

} // namespace midi
