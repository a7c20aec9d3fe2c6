#pragma once

#include "midi/protocol/CurrentTuningTransmitter.h"

namespace midi
{

// Sends a octave tuning into the synthesizer's current octave.
using CurrentOctaveTuningTransmitter = CurrentTuningTransmitter<data::OctaveTuningData>;

} // namespace midi
