#pragma once

#include "data/ScaleTuningData.h"
#include "data/serialization/SerializedData.h"

namespace data
{

// Reads a user scale block back; the tuning restarts from equal temperament first.
class ScaleTuningDataDeserializer
{
public:
    static bool deserialize(ScaleTuningData& tuning, const SerializedData& block);
};

} // namespace data
