#pragma once

#include "data/OctaveTuningData.h"
#include "file/scala/TuningScalaFileWriter.h"

namespace file
{

// A user octave as ".scl" (period 1200 cents) and a 12-key ".kbm".
using OctaveScalaFileWriter = TuningScalaFileWriter<data::OctaveTuningData, true>;

} // namespace file
