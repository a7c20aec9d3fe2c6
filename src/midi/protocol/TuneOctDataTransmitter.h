#pragma once

#include "midi/protocol/TuningDataTransmitter.h"

namespace x58147_midi
{

// Stores one user octave tuning.
using TuneOctDataTransmitter = TuningDataTransmitter<x58147_data::TuneOctData>;

} // namespace x58147_midi
