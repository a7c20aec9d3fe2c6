#pragma once

#include "base/StringTable.h"
#include "data/FavoriteData.h"
#include "midi/process/MidiCommunicationProcess.h"
#include "midi/protocol/DeviceInquiry.h"

#include <functional>
#include <vector>

namespace midi
{

// What every process with the synthesizer shares: the opening inquiry, the
// texts of a result, cancellation and the item loops.
class DeviceCommunicationProcess : public MidiCommunicationProcess
{
public:
    DeviceCommunicationProcess(const char* titleKey, const char* statusKey, bool cancelable);

    juce::String getTitle() const override { return base::StringTable::text(titleKey); }
    bool isCancelable() const override { return cancelable; }
    // The synthesizer's identity from the opening inquiry; empty until it succeeded.
    const juce::String& getDeviceIdentity() const { return deviceIdentity; }

protected:
    // Resets progress and texts and runs the inquiry; nonzero on failure (texts set).
    int open(DeviceInquiry& inquiry);
    // Sets "Canceled." and returns its code.
    int cancel();
    // The result of a last exchange, with the texts of a failure set.
    int finish(int result);

    // Requests items 0..count-1 in order, retrying a failed item while the
    // allowance lasts: it starts at firstAllowance and is reset to
    // allowanceAfterSuccess by each success. Returns 0, the final failure (texts
    // set) or the cancel code.
    int receiveItems(int count, int firstAllowance, int allowanceAfterSuccess,
                     const std::function<int(int item)>& request, const std::function<void(int item)>& store);

    // Sends items 0..count-1 in order, without retries. A cancel leaves the loop
    // with 0, so the caller decides what still happens; a failure returns its
    // code with the texts set.
    int transmitItems(int count, const std::function<int(int item)>& transmit);
    // TransmitItems over the listed slots, adding each slot the synthesizer acknowledged
    // to `done`, so a write cut short can say which slots it wrote.
    int transmitSlots(const std::vector<int>& slots, std::vector<int>& done,
                      const std::function<int(int slot)>& transmit);

    // Puts the favorites into the synthesizer's global data, whose other settings are
    // received first and kept. Returns 0, the failure (texts set) or the cancel code.
    int transmitFavorites(const data::FavoriteData& favorites);

    int channel = 0;

private:
    juce::String deviceIdentity;
    const char* titleKey;
    const char* statusKey;
    bool cancelable;
};

} // namespace midi
