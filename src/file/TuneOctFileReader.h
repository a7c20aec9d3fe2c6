#pragma once

#include "file/TuningFileReader.h"

namespace x58147_file
{

// Takes the bytes of the first octave tuning of any data file; the target keeps its information.
using TuneOctFileReader = TuningFileReader<x58147_data::TuneOctData>;

} // namespace x58147_file
