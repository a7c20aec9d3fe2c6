#pragma once

#include "midi/protocol/CurrentTuningTransmitter.h"

namespace midi
{

// Sends a scale tuning into the synthesizer's current scale.
using CurrentScaleTuningTransmitter = CurrentTuningTransmitter<data::ScaleTuningData>;

} // namespace midi
