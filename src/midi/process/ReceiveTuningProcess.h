#pragma once

#include "midi/process/DeviceCommunicationProcess.h"
#include "midi/protocol/TuningDataReceiver.h"

namespace x58147_midi
{

// Reads one user tuning into the destination record, without retries.
template <typename Tuning> class ReceiveTuningProcess : public DeviceCommunicationProcess
{
public:
    int Execute() override
    {
        DeviceInquiry inquiry;
        if (const auto result = Open(inquiry))
            return result;

        TuningDataReceiver<Tuning> receiver(channel);
        const auto result = receiver.Receive(index);
        if (result == midi::resultNoError)
            destination = receiver.GetTuning();
        return Finish(result);
    }

protected:
    ReceiveTuningProcess(const char* titleKey, const char* statusKey, int tuningIndex, Tuning& record)
        : DeviceCommunicationProcess(titleKey, statusKey, false), index(tuningIndex), destination(record)
    {
    }

private:
    int index;
    Tuning& destination;
};

} // namespace x58147_midi
