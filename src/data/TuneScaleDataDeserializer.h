#pragma once

#include "data/SerializedData.h"
#include "data/TuneScaleData.h"

namespace x58147_data
{

// Reads a user scale block back; the tuning restarts from equal temperament first.
class TuneScaleDataDeserializer
{
public:
    static bool deserialize(TuneScaleData& tuning, const data::SerializedData& block);
};

} // namespace x58147_data
