#pragma once

#include "midi/process/DeviceCommunicationProcess.h"
#include "midi/protocol/CurrentTuningTransmitter.h"

namespace x58147_midi
{

// Sends a tuning into the synthesizer's current tuning of the record's kind.
template <typename Tuning> class TransmitCurrentTuningProcess : public DeviceCommunicationProcess
{
public:
    int Execute() override
    {
        DeviceInquiry inquiry;
        if (const auto result = Open(inquiry))
            return result;

        CurrentTuningTransmitter<Tuning> transmitter(channel);
        return Finish(transmitter.Transmit(source));
    }

protected:
    TransmitCurrentTuningProcess(const char* titleKey, const char* statusKey, const Tuning& record)
        : DeviceCommunicationProcess(titleKey, statusKey, false), source(record)
    {
    }

private:
    const Tuning& source;
};

} // namespace x58147_midi
