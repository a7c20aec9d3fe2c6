#pragma once

#include "data/TuningInformation.h"

namespace data
{

// Information record of a user octave (a distinct type: its XML document differs from the scale's).
class OctaveTuningInformation : public TuningInformation
{
};

} // namespace data
