#pragma once

#include "data/TuneOctData.h"
#include "data/serialization/SerializedData.h"

namespace x58147_data
{

// Reads a user octave block back; the tuning restarts from equal temperament first.
class TuneOctDataDeserializer
{
public:
    static bool deserialize(TuneOctData& tuning, const data::SerializedData& block);
};

} // namespace x58147_data
