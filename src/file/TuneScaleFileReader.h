#pragma once

#include "file/TuningFileReader.h"

namespace x58147_file
{

// Takes the bytes of the first scale tuning of any data file; the target keeps its information.
using TuneScaleFileReader = TuningFileReader<x58147_data::TuneScaleData>;

} // namespace x58147_file
