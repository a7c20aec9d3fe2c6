/*
 * Reads one user tuning slot from the synthesizer into a caller's record; subclasses give only the
 * dialog text keys, the slot and the record type.
 */
#pragma once

#include "midi/process/DeviceCommunicationProcess.h"
#include "midi/protocol/TuningDataReceiver.h"

namespace midi
{

// Reads one user tuning into the destination record, without retries.
template <typename Tuning> class ReceiveTuningProcess : public DeviceCommunicationProcess
{
public:
    int execute() override
    {
        DeviceInquiry inquiry;
        if (const auto result = open(inquiry))
            return result;

        TuningDataReceiver<Tuning> receiver(channel);
        const auto result = receiver.receive(index);
        // Only a successful read overwrites the record, so a failed one leaves it as it was.
        if (result == resultNoError)
            destination = receiver.getTuning();
        return finish(result);
    }

protected:
    ReceiveTuningProcess(const char* titleKey, const char* statusKey, int tuningIndex, Tuning& record)
        : DeviceCommunicationProcess(titleKey, statusKey, false), index(tuningIndex), destination(record)
    {
    }

private:
    int index;
    // Held by reference, so the record must outlive the process.
    Tuning& destination;
};

} // namespace midi
