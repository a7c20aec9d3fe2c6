#pragma once

#include "midi/protocol/TuningDataTransmitter.h"

namespace midi
{

// Stores one user octave tuning.
using OctaveTuningDataTransmitter = TuningDataTransmitter<data::OctaveTuningData>;

} // namespace midi
