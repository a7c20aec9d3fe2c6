/*
 * Runs only the opening inquiry, which stores the channel and identity, and reports a cancel
 * requested during it.
 */
#include "midi/process/IdentifyProcess.h"

namespace midi
{

IdentifyProcess::IdentifyProcess(const char* titleKey)
    : DeviceCommunicationProcess(titleKey, "CommunicationProcessIdentify", true)
{
}

int IdentifyProcess::execute()
{
    DeviceInquiry inquiry;
    if (const auto result = open(inquiry))
        return result;
    return shouldStop() ? cancel() : resultNoError;
}

} // namespace midi
