/*
 * Serializes a user scale record by handing itself to the scale serializer and deserializer, which
 * agree on the container and bytes tags.
 */
#include "data/TuneScaleData.h"

#include "data/serialization/TuneScaleDataDeserializer.h"
#include "data/serialization/TuneScaleDataSerializer.h"

namespace x58147_data
{

data::SerializedData TuneScaleData::serialize() const
{
    return TuneScaleDataSerializer::serialize(*this);
}

bool TuneScaleData::deserialize(const data::SerializedData& block)
{
    return TuneScaleDataDeserializer::deserialize(*this, block);
}

} // namespace x58147_data
