/*
 * Gives a user scale serialization by handing itself to the scale tuning serializer and
 * deserializer; the 128 entries live in TuningData.
 */
#include "data/ScaleTuningData.h"

#include "data/serialization/ScaleTuningDataDeserializer.h"
#include "data/serialization/ScaleTuningDataSerializer.h"

namespace data
{

SerializedData ScaleTuningData::serialize() const
{
    return ScaleTuningDataSerializer::serialize(*this);
}

bool ScaleTuningData::deserialize(const SerializedData& block)
{
    return ScaleTuningDataDeserializer::deserialize(*this, block);
}

} // namespace data
