#pragma once

#include "midi/protocol/TuningDataReceiver.h"

namespace x58147_midi
{

// Reads one user octave tuning.
using TuneOctDataReceiver = TuningDataReceiver<x58147_data::TuneOctData>;

} // namespace x58147_midi
