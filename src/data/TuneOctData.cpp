/*
 * Serializes a user octave record by handing itself to the octave serializer and deserializer,
 * which agree on the container and bytes tags.
 */
#include "data/TuneOctData.h"

#include "data/serialization/TuneOctDataDeserializer.h"
#include "data/serialization/TuneOctDataSerializer.h"

namespace x58147_data
{

data::SerializedData TuneOctData::serialize() const
{
    return TuneOctDataSerializer::serialize(*this);
}

bool TuneOctData::deserialize(const data::SerializedData& block)
{
    return TuneOctDataDeserializer::deserialize(*this, block);
}

} // namespace x58147_data
