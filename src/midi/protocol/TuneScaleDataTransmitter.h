#pragma once

#include "midi/protocol/TuningDataTransmitter.h"

namespace x58147_midi
{

// Stores one user scale tuning.
using TuneScaleDataTransmitter = TuningDataTransmitter<x58147_data::TuneScaleData>;

} // namespace x58147_midi
