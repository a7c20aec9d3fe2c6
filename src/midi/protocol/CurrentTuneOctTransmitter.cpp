/*
 * Sends the octave's bytes as a tuning dump addressed to currentIndex, not a user slot.
 */
#include "midi/protocol/CurrentTuneOctTransmitter.h"

namespace x58147_midi
{

int CurrentTuneOctTransmitter::Transmit(const x58147_data::TuneOctData& octave)
{
    return Deliver(MakeGenerator().makeTuneOctDump(octave.getBytes(), SysExGenerator::currentIndex), 5000);
}

} // namespace x58147_midi
