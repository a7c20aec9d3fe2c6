#include "midi/process/DeviceCommunicationProcess.h"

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

} // namespace x58147_midi
