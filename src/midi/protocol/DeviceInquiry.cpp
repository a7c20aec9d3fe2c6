/*
 * Identifies the connected synthesizer: sends an inquiry, waits for the reply, checks maker,
 * family and member code, then stores member code and channel in the device manager and keeps the
 * version for getIdentity.
 */
#include "midi/protocol/DeviceInquiry.h"

#include "midi/device/ColourSchemeHook.h"
#include "midi/device/MidiDeviceManager.h"
#include "midi/protocol/MidiCommunicationResult.h"

namespace midi
{

int DeviceInquiry::inquire()
{
    if (!send(makeGenerator().makeDeviceInquiryRequest()))
        return noReplyResult();
    const auto reply = waitForMessage({AnalyzedInformation::kindDeviceInquiryReply}, 3000);
    if (reply.kind != AnalyzedInformation::kindDeviceInquiryReply)
        return noReplyResult();

    const auto& r = reply.data;
    // Byte 5 must match the maker ID; bytes 6-7 hold the family code, low byte first.
    if (r[5] != SysExGenerator::manufacturerId || (r[7] << 8 | r[6]) != familyCode)
        return resultTargetDevice;
    const auto memberCode = r[9] << 8 | r[8];
    // Only member codes 0 and 8 are accepted; others still notify the hook before being refused.
    if (memberCode != 0 && memberCode != 8)
    {
        ColourSchemeHook::notifyMemberCodeKnown();
        return resultTargetDevice;
    }

    MidiDeviceManager::getInstance()->setMemberCode(memberCode);
    ColourSchemeHook::notifyMemberCodeKnown();
    // Low nibble of byte 2: 0x31 gives channel 1, which getIdentity shows as channel 2.
    channel = r[2] & 0x0F;
    MidiDeviceManager::getInstance()->setChannel(channel);
    version = {r[10], r[11], r[12]};
    this->memberCode = memberCode;
    return resultNoError;
}

juce::String DeviceInquiry::getIdentity() const
{
    return "member " + juce::String(memberCode) + " version " + juce::String(version[0]) + "." +
           juce::String(version[1]) + "." + juce::String(version[2]) + " channel " +
           juce::String(getChannel() + 1);
}

} // namespace midi
