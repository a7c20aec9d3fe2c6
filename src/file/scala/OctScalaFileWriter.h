#pragma once

#include "data/TuneOctData.h"
#include "file/scala/TuningScalaFileWriter.h"

namespace x58147_file
{

// A user octave as ".scl" (period 1200 cents) and a 12-key ".kbm".
using OctScalaFileWriter = TuningScalaFileWriter<x58147_data::TuneOctData, true>;

} // namespace x58147_file
