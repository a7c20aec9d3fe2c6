/*
 * One receive serves both tuning kinds: TuningSysEx picks, for each record type, the request
 * builder and the dump kind to wait for. The received bytes are copied into `tuning` only on
 * resultNoError; otherwise getTuning keeps its earlier contents.
 */
#pragma once

#include "midi/protocol/MidiCommunicationResult.h"
#include "midi/protocol/MidiCommunicationTask.h"
#include "midi/protocol/TuningSysEx.h"

namespace midi
{

// Reads one user tuning of the record's kind.
template <typename Tuning> class TuningDataReceiver : public MidiCommunicationTask
{
public:
    explicit TuningDataReceiver(int channel) : MidiCommunicationTask(channel) {}

    int receive(int index)
    {
        using SysEx = TuningSysEx<Tuning>;
        const auto result =
            request((makeGenerator().*SysEx::makeDumpRequest)(index), SysEx::dumpKind, 5000, buffer, index);
        if (result == resultNoError)
            tuning.setBytes(buffer.data(), buffer.size());
        return result;
    }

    const Tuning& getTuning() const { return tuning; }

private:
    Tuning tuning;
    std::vector<uint8_t> buffer;
};

} // namespace midi
