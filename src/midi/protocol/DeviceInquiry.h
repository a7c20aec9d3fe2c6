#pragma once

#include "midi/protocol/MidiCommunicationTask.h"

#include <array>

namespace x58147_midi
{

// Asks the connected device who it is; on success the device manager knows
// the member code and this task knows the synthesizer's global channel.
class DeviceInquiry : public MidiCommunicationTask
{
public:
    DeviceInquiry() : MidiCommunicationTask(0) {}

    int Inquire();

    const std::array<uint8_t, 3>& GetVersion() const { return version; }
    int GetMemberCode() const { return memberCode; }
    // "member M version A.B.C channel N" of the last successful inquiry.
    juce::String GetIdentity() const;

private:
    std::array<uint8_t, 3> version{};
    int memberCode = -1;
};

} // namespace x58147_midi
