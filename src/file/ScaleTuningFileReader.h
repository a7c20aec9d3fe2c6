#pragma once

#include "file/TuningFileReader.h"

namespace file
{

// Takes the bytes of the first scale tuning of any data file; the target keeps its information.
using ScaleTuningFileReader = TuningFileReader<data::ScaleTuningData>;

} // namespace file
