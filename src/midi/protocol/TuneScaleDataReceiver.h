#pragma once

#include "midi/protocol/TuningDataReceiver.h"

namespace x58147_midi
{

// Reads one user scale tuning.
using TuneScaleDataReceiver = TuningDataReceiver<x58147_data::TuneScaleData>;

} // namespace x58147_midi
