/*
 * Reads a user scale block through the shared tuning serializer template, with the scale
 * information XML reader and the container and bytes tags that the scale serializer writes.
 */
#include "data/serialization/ScaleTuningDataDeserializer.h"

#include "data/serialization/ScaleTuningDataSerializer.h"
#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/ScaleTuningInformationXmlReaderWriter.h"

namespace data
{

bool ScaleTuningDataDeserializer::deserialize(ScaleTuningData& tuning, const SerializedData& block)
{
    return TuningDataSerializer<ScaleTuningData, ScaleTuningInformationXmlReaderWriter>::deserialize(
        tuning, block, ScaleTuningDataSerializer::containerTag, ScaleTuningDataSerializer::bytesTag);
}

} // namespace data
