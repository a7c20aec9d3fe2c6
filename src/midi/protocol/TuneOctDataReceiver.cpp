/*
 * Requests the octave tuning dump at `index`. The received bytes are copied into `octave` only on
 * resultNoError; any other result is returned with `octave` unchanged.
 */
#include "midi/protocol/TuneOctDataReceiver.h"

#include "midi/process/MidiCommunicationProcess.h"

namespace x58147_midi
{

int TuneOctDataReceiver::Receive(int index)
{
    const auto result = Request(MakeGenerator().makeTuneOctDumpRequest(index),
                                AnalyzedInformation::kindTuneOctDump, 5000, buffer, index);
    if (result == midi::resultNoError)
        octave.setBytes(buffer.data(), buffer.size());
    return result;
}

} // namespace x58147_midi
