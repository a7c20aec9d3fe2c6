#include "midi/process/DeviceCommunicationProcess.h"

#include "midi/protocol/GlobalDataReceiver.h"
#include "midi/protocol/GlobalDataTransmitter.h"
#include "midi/protocol/SysExGenerator.h"

namespace x58147_midi
{

DeviceCommunicationProcess::DeviceCommunicationProcess(const char* titleKeyToUse, const char* statusKeyToUse,
                                                       bool isCancelable)
    : titleKey(titleKeyToUse), statusKey(statusKeyToUse), cancelable(isCancelable)
{
}

int DeviceCommunicationProcess::Open(DeviceInquiry& inquiry)
{
    SetProgress(0.0f);
    SetMessageText(CQJEResource::text(statusKey));
    SetDetailText({});
    const auto result = inquiry.Inquire();
    if (result != midi::resultNoError)
        return ReportResult(result);
    channel = inquiry.GetChannel();
    deviceIdentity = inquiry.GetIdentity();
    return midi::resultNoError;
}

int DeviceCommunicationProcess::Cancel()
{
    SetMessageText(CQJEResource::text(MessageKeyForCode(midi::resultCanceled)));
    return midi::resultCanceled;
}

int DeviceCommunicationProcess::Finish(int result)
{
    return result == midi::resultNoError ? result : ReportResult(result);
}

int DeviceCommunicationProcess::ReceiveItems(int count, int firstAllowance, int allowanceAfterSuccess,
                                             const std::function<int(int)>& request,
                                             const std::function<void(int)>& store)
{
    auto allowance = firstAllowance;
    for (int item = 0; item < count;)
    {
        if (ShouldStop())
            return Cancel();
        const auto result = request(item);
        if (result != midi::resultNoError)
        {
            if (allowance == 0)
                return ReportResult(result);
            --allowance;
            continue;
        }
        allowance = allowanceAfterSuccess;
        store(item);
        ++item;
    }
    return midi::resultNoError;
}

int DeviceCommunicationProcess::TransmitSlots(const std::vector<int>& slots, std::vector<int>& done,
                                              const std::function<int(int)>& transmit)
{
    return TransmitItems(static_cast<int>(slots.size()),
                         [&](int i)
                         {
                             const auto slot = slots[static_cast<size_t>(i)];
                             const auto result = transmit(slot);
                             if (result == midi::resultNoError)
                                 done.push_back(slot);
                             return result;
                         });
}

int DeviceCommunicationProcess::TransmitItems(int count, const std::function<int(int)>& transmit)
{
    for (int item = 0; item < count && !ShouldStop(); ++item)
    {
        const auto result = transmit(item);
        if (result != midi::resultNoError)
            return ReportResult(result);
        SetProgress(static_cast<float>(item) / static_cast<float>(count));
    }
    return midi::resultNoError;
}

int DeviceCommunicationProcess::TransmitFavorites(const x58147_data::FavoriteData& favorites)
{
    GlobalDataReceiver globalReceiver(channel);
    auto result = globalReceiver.Receive();
    if (result != midi::resultNoError)
        return ReportResult(result);
    if (ShouldStop())
        return Cancel();
    auto global = globalReceiver.GetBuffer();
    global.resize(SysExGenerator::globalSize, 0);
    for (int i = 0; i < x58147_data::FavoriteData::numSlots; ++i)
        global[SysExGenerator::globalFavoritesOffset + static_cast<size_t>(i)] =
            static_cast<uint8_t>(favorites.getFavorite(0, i) & 0xFF);
    GlobalDataTransmitter globalTransmitter(channel);
    if ((result = globalTransmitter.Transmit(global)) != midi::resultNoError)
        return ReportResult(result);
    return midi::resultNoError;
}

} // namespace x58147_midi
