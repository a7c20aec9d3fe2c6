#pragma once

#include "file/TuningFileWriter.h"

namespace file
{

// Saves one octave tuning with its information.
using OctaveTuningFileWriter = TuningFileWriter<data::OctaveTuningData>;

} // namespace file
