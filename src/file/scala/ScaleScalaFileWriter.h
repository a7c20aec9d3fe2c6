#pragma once

#include "data/ScaleTuningData.h"
#include "file/scala/TuningScalaFileWriter.h"

namespace file
{

// A user scale as ".scl" (period 12800 cents) and a 128-key ".kbm".
using ScaleScalaFileWriter = TuningScalaFileWriter<data::ScaleTuningData, false>;

} // namespace file
