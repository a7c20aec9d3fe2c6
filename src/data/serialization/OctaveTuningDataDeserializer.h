#pragma once

#include "data/OctaveTuningData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// Reads a user octave block back; the tuning restarts from equal temperament first.
class OctaveTuningDataDeserializer
{
public:
    static bool deserialize(OctaveTuningData& tuning, const SerializedData& block);
};

} // namespace data
