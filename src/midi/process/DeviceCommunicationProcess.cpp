/*
 * The steps every synthesizer process shares. open runs the device inquiry and keeps its channel
 * and identity for the later exchanges. The item loops call a per-item function and stop at the
 * first failure or cancel; failures get their texts through reportResult. transmitFavorites reads
 * the global data, overwrites its favorites bytes and writes the whole block back.
 */
#include "midi/process/DeviceCommunicationProcess.h"

#include "midi/protocol/GlobalDataReceiver.h"
#include "midi/protocol/GlobalDataTransmitter.h"
#include "midi/protocol/SysExGenerator.h"

namespace midi
{

DeviceCommunicationProcess::DeviceCommunicationProcess(const char* titleKeyToUse, const char* statusKeyToUse,
                                                       bool isCancelable)
    : titleKey(titleKeyToUse), statusKey(statusKeyToUse), cancelable(isCancelable)
{
}

int DeviceCommunicationProcess::open(DeviceInquiry& inquiry)
{
    setProgress(0.0f);
    setMessageText(base::StringTable::text(statusKey));
    setDetailText({});
    const auto result = inquiry.inquire();
    if (result != resultNoError)
        return reportResult(result);
    // Kept only on success; every receiver and transmitter the subclasses build is addressed with
    // this channel.
    channel = inquiry.getChannel();
    deviceIdentity = inquiry.getIdentity();
    return resultNoError;
}

int DeviceCommunicationProcess::cancel()
{
    setMessageText(base::StringTable::text(messageKeyForCode(resultCanceled)));
    return resultCanceled;
}

int DeviceCommunicationProcess::finish(int result)
{
    return result == resultNoError ? result : reportResult(result);
}

int DeviceCommunicationProcess::receiveItems(int count, int firstAllowance, int allowanceAfterSuccess,
                                             const std::function<int(int)>& request,
                                             const std::function<void(int)>& store)
{
    auto allowance = firstAllowance;
    // The item advances only on success, so a failure retries the same item. Example: with an
    // allowance of 5, five failures are retried and the sixth is returned, so one item gets at
    // most six tries. A cancel is checked before every try.
    for (int item = 0; item < count;)
    {
        if (shouldStop())
            return cancel();
        const auto result = request(item);
        if (result != resultNoError)
        {
            if (allowance == 0)
                return reportResult(result);
            --allowance;
            continue;
        }
        allowance = allowanceAfterSuccess;
        store(item);
        ++item;
    }
    return resultNoError;
}

int DeviceCommunicationProcess::transmitSlots(const std::vector<int>& slots, std::vector<int>& done,
                                              const std::function<int(int)>& transmit)
{
    // Slots are appended to done in the order they were acknowledged, and done is not cleared
    // first, so earlier entries stay.
    return transmitItems(static_cast<int>(slots.size()),
                         [&](int i)
                         {
                             const auto slot = slots[static_cast<size_t>(i)];
                             const auto result = transmit(slot);
                             if (result == resultNoError)
                                 done.push_back(slot);
                             return result;
                         });
}

int DeviceCommunicationProcess::transmitItems(int count, const std::function<int(int)>& transmit)
{
    // A stop request ends the loop with resultNoError, not the cancel code.
    for (int item = 0; item < count && !shouldStop(); ++item)
    {
        const auto result = transmit(item);
        if (result != resultNoError)
            return reportResult(result);
        // Progress is the share sent before this item: with a count of 4 it reads 0, 0.25, 0.5 and
        // 0.75, and never reaches 1 here.
        setProgress(static_cast<float>(item) / static_cast<float>(count));
    }
    return resultNoError;
}

int DeviceCommunicationProcess::transmitFavorites(const data::FavoriteData& favorites)
{
    GlobalDataReceiver globalReceiver(channel);
    auto result = globalReceiver.receive();
    if (result != resultNoError)
        return reportResult(result);
    // Checked between the read and the write, so a cancel leaves the synthesizer's global data
    // unchanged.
    if (shouldStop())
        return cancel();
    auto global = globalReceiver.getBuffer();
    // Pads a short reply with zeros up to the full global size, so the favorites offset is in
    // range; a longer reply is cut down.
    global.resize(SysExGenerator::globalSize, 0);
    // Only the low byte of each favorite in row 0 is stored.
    for (int i = 0; i < data::FavoriteData::numSlots; ++i)
        global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)] =
            static_cast<uint8_t>(favorites.getFavorite(0, i) & 0xFF);
    GlobalDataTransmitter globalTransmitter(channel);
    if ((result = globalTransmitter.transmit(global)) != resultNoError)
        return reportResult(result);
    return resultNoError;
}

} // namespace midi
