#pragma once

#include "data/TuneScaleData.h"
#include "file/scala/TuningScalaFileWriter.h"

namespace x58147_file
{

// A user scale as ".scl" (period 12800 cents) and a 128-key ".kbm".
using ScaleScalaFileWriter = TuningScalaFileWriter<x58147_data::TuneScaleData, false>;

} // namespace x58147_file
