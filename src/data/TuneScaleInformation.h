#pragma once

#include "data/TuningInformation.h"

namespace x58147_data
{

// Information record of a user scale (a distinct type: its XML document differs from the octave's).
class TuneScaleInformation : public TuningInformation
{
};

} // namespace x58147_data
