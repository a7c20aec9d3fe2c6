#pragma once

#include "data/TuneScaleData.h"
#include "data/serialization/SerializedData.h"

namespace x58147_data
{

// Reads a user scale block back; the tuning restarts from equal temperament first.
class TuneScaleDataDeserializer
{
public:
    static bool deserialize(TuneScaleData& tuning, const data::SerializedData& block);
};

} // namespace x58147_data
