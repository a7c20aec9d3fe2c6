/*
 * Sends the scale's bytes as a tuning dump addressed to currentIndex, not a user slot.
 */
#include "midi/protocol/CurrentTuneScaleTransmitter.h"

namespace x58147_midi
{

int CurrentTuneScaleTransmitter::Transmit(const x58147_data::TuneScaleData& scale)
{
    return Deliver(MakeGenerator().makeTuneScaleDump(scale.getBytes(), SysExGenerator::currentIndex), 5000);
}

} // namespace x58147_midi
