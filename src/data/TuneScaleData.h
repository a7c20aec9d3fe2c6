#pragma once

#include "data/TuneScaleInformation.h"
#include "data/TuningData.h"

namespace x58147_data
{

// A user scale: one entry of Note, Cent-H, Cent-L for each of the 128 MIDI notes.
class TuneScaleData : public TuningData<128, TuneScaleInformation>
{
};

} // namespace x58147_data
