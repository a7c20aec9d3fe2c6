#pragma once

#include "file/TuningFileReader.h"

namespace file
{

// Takes the bytes of the first octave tuning of any data file; the target keeps its information.
using OctaveTuningFileReader = TuningFileReader<data::OctaveTuningData>;

} // namespace file
