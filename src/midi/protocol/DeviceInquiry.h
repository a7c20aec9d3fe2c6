#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include <array>

namespace midi
{

// Asks the connected device who it is; on success the device manager knows
// the member code and this task knows the synthesizer's global channel.
class DeviceInquiry : public MidiCommunicationTask
{
public:
    DeviceInquiry() : MidiCommunicationTask(0) {}

    int inquire();

    const std::array<uint8_t, 3>& getVersion() const { return version; }
    int getMemberCode() const { return memberCode; }
    // "member M version A.B.C channel N" of the last successful inquiry.
    juce::String getIdentity() const;

private:
    std::array<uint8_t, 3> version{};
    int memberCode = -1;
};

} // namespace midi
