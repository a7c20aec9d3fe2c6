#pragma once

#include "file/TuningFileWriter.h"

namespace file
{

// Saves one scale tuning with its information.
using ScaleTuningFileWriter = TuningFileWriter<data::ScaleTuningData>;

} // namespace file
