#pragma once

#include "midi/protocol/CurrentTuningTransmitter.h"

namespace x58147_midi
{

// Sends a scale tuning into the synthesizer's current scale.
using CurrentTuneScaleTransmitter = CurrentTuningTransmitter<x58147_data::TuneScaleData>;

} // namespace x58147_midi
