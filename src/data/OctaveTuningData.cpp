/*
 * Gives a user octave serialization by handing itself to the octave tuning serializer and
 * deserializer; the twelve entries live in TuningData.
 */
#include "data/OctaveTuningData.h"

#include "data/serialization/OctaveTuningDataDeserializer.h"
#include "data/serialization/OctaveTuningDataSerializer.h"

namespace data
{

SerializedData OctaveTuningData::serialize() const
{
    return OctaveTuningDataSerializer::serialize(*this);
}

bool OctaveTuningData::deserialize(const SerializedData& block)
{
    return OctaveTuningDataDeserializer::deserialize(*this, block);
}

} // namespace data
