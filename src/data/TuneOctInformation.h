#pragma once

#include "data/TuningInformation.h"

namespace x58147_data
{

// Information record of a user octave (a distinct type: its XML document differs from the scale's).
class TuneOctInformation : public TuningInformation
{
};

} // namespace x58147_data
