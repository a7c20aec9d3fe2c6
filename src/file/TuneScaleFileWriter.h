#pragma once

#include "file/TuningFileWriter.h"

namespace x58147_file
{

// Saves one scale tuning with its information.
using TuneScaleFileWriter = TuningFileWriter<x58147_data::TuneScaleData>;

} // namespace x58147_file
