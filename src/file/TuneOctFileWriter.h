#pragma once

#include "file/TuningFileWriter.h"

namespace x58147_file
{

// Saves one octave tuning with its information.
using TuneOctFileWriter = TuningFileWriter<x58147_data::TuneOctData>;

} // namespace x58147_file
