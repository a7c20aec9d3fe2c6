#pragma once

#include "midi/protocol/TuningDataTransmitter.h"

namespace midi
{

// Stores one user scale tuning.
using ScaleTuningDataTransmitter = TuningDataTransmitter<data::ScaleTuningData>;

} // namespace midi
