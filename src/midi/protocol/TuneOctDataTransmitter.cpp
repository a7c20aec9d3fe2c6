/*
 * Sends the bytes of `octave` as an octave tuning dump for `index` and returns what Deliver
 * reports.
 */
#include "midi/protocol/TuneOctDataTransmitter.h"

namespace x58147_midi
{

int TuneOctDataTransmitter::Transmit(const x58147_data::TuneOctData& octave, int index)
{
    return Deliver(MakeGenerator().makeTuneOctDump(octave.getBytes(), index), 3000);
}

} // namespace x58147_midi
