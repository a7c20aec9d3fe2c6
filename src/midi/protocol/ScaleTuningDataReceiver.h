#pragma once

#include "midi/protocol/TuningDataReceiver.h"

namespace midi
{

// Reads one user scale tuning.
using ScaleTuningDataReceiver = TuningDataReceiver<data::ScaleTuningData>;

} // namespace midi
