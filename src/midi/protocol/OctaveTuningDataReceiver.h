#pragma once

#include "midi/protocol/TuningDataReceiver.h"

namespace midi
{

// Reads one user octave tuning.
using OctaveTuningDataReceiver = TuningDataReceiver<data::OctaveTuningData>;

} // namespace midi
