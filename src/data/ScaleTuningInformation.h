#pragma once

#include "data/TuningInformation.h"

namespace data
{

// Information record of a user scale (a distinct type: its XML document differs from the octave's).
class ScaleTuningInformation : public TuningInformation
{
};

} // namespace data
