#include "midi/protocol/DeviceInquiry.h"

#include "midi/device/ColourSchemeHook.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/MidiCommunicationResult.h"

namespace x58147_midi
{

int DeviceInquiry::Inquire()
{
    if (!Send(MakeGenerator().makeDeviceInquiryRequest()))
        return midi::resultTimeout;
    const auto reply = WaitForMessage({AnalyzedInformation::kindDeviceInquiryReply}, 3000);
    if (reply.kind != AnalyzedInformation::kindDeviceInquiryReply)
        return midi::resultTimeout;

    const auto& r = reply.data;
    if (r[5] != SysExGenerator::manufacturerId || (r[7] << 8 | r[6]) != familyCode)
        return midi::resultTargetDevice;
    const auto memberCode = r[9] << 8 | r[8];
    if (memberCode != 0 && memberCode != 8)
    {
        midi::ColourSchemeHook::notifyMemberCodeKnown();
        return midi::resultTargetDevice;
    }

    midi::MidiDeviceManager::getInstance()->SetMemberCode(memberCode);
    midi::ColourSchemeHook::notifyMemberCodeKnown();
    channel = r[2] & 0x0F;
    midi::MidiDeviceManager::getInstance()->SetChannel(channel);
    version = {r[10], r[11], r[12]};
    this->memberCode = memberCode;
    return midi::resultNoError;
}

juce::String DeviceInquiry::GetIdentity() const
{
    return "member " + juce::String(memberCode) + " version " + juce::String(version[0]) + "." +
           juce::String(version[1]) + "." + juce::String(version[2]) + " channel " +
           juce::String(GetChannel() + 1);
}

} // namespace x58147_midi
