/*
 * Requests the scale tuning dump at `index`. The received bytes are copied into `scale` only on
 * resultNoError; any other result is returned with `scale` unchanged.
 */
#include "midi/protocol/TuneScaleDataReceiver.h"

#include "midi/process/MidiCommunicationProcess.h"

namespace x58147_midi
{

int TuneScaleDataReceiver::Receive(int index)
{
    const auto result = Request(MakeGenerator().makeTuneScaleDumpRequest(index),
                                AnalyzedInformation::kindTuneScaleDump, 5000, buffer, index);
    if (result == midi::resultNoError)
        scale.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace x58147_midi
