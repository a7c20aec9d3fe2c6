/*
 * Writes a user scale as a block through the shared tuning serializer template, with the scale
 * information XML writer and the scale tags.
 */
#include "data/serialization/ScaleTuningDataSerializer.h"

#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/ScaleTuningInformationXmlReaderWriter.h"

namespace data
{

SerializedData ScaleTuningDataSerializer::serialize(const ScaleTuningData& tuning)
{
    return TuningDataSerializer<ScaleTuningData, ScaleTuningInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace data
