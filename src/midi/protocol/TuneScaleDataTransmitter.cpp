/*
 * Sends the bytes of `scale` as a scale tuning dump for `index` and returns what Deliver reports.
 */
#include "midi/protocol/TuneScaleDataTransmitter.h"

namespace x58147_midi
{

int TuneScaleDataTransmitter::Transmit(const x58147_data::TuneScaleData& scale, int index)
{
    return Deliver(MakeGenerator().makeTuneScaleDump(scale.getBytes(), index), 3000);
}

} // namespace x58147_midi
