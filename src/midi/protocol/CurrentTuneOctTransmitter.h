#pragma once

#include "midi/protocol/CurrentTuningTransmitter.h"

namespace x58147_midi
{

// Sends a octave tuning into the synthesizer's current octave.
using CurrentTuneOctTransmitter = CurrentTuningTransmitter<x58147_data::TuneOctData>;

} // namespace x58147_midi
