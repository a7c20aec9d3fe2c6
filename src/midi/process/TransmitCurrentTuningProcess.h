/*
 * Generic base for sending a tuning record into the synthesizer's current tuning of its kind;
 * subclasses give only the dialog text keys and the record.
 */
#pragma once

#include "midi/process/DeviceCommunicationProcess.h"
#include "midi/protocol/CurrentTuningTransmitter.h"

namespace midi
{

// Sends a tuning into the synthesizer's current tuning of the record's kind.
template <typename Tuning> class TransmitCurrentTuningProcess : public DeviceCommunicationProcess
{
public:
    int execute() override
    {
        DeviceInquiry inquiry;
        // Any nonzero result from open ends the run before anything is sent.
        if (const auto result = open(inquiry))
            return result;

        CurrentTuningTransmitter<Tuning> transmitter(channel);
        return finish(transmitter.transmit(source));
    }

protected:
    TransmitCurrentTuningProcess(const char* titleKey, const char* statusKey, const Tuning& record)
        : DeviceCommunicationProcess(titleKey, statusKey, false), source(record)
    {
    }

private:
    const Tuning& source;
};

} // namespace midi
