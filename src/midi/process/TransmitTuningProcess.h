/*
 * Generic base for storing one tuning record in a user slot; subclasses give the dialog text keys,
 * the slot index and the record type.
 */
#pragma once

#include "midi/process/DeviceCommunicationProcess.h"
#include "midi/protocol/TuningDataTransmitter.h"

namespace midi
{

// Stores one tuning in a user tuning slot of the synthesizer.
template <typename Tuning> class TransmitTuningProcess : public DeviceCommunicationProcess
{
public:
    int execute() override
    {
        DeviceInquiry inquiry;
        if (const auto result = open(inquiry))
            return result;

        TuningDataTransmitter<Tuning> transmitter(channel);
        // The slot index is passed to the transmitter as given.
        return finish(transmitter.transmit(source, index));
    }

protected:
    TransmitTuningProcess(const char* titleKey, const char* statusKey, int tuningIndex, const Tuning& record)
        : DeviceCommunicationProcess(titleKey, statusKey, false), index(tuningIndex), source(record)
    {
    }

private:
    int index;
    // Held by reference, so the record must outlive the process.
    const Tuning& source;
};

} // namespace midi
