/*
 * Reads a user octave block through the shared tuning serializer template, with the octave
 * information XML reader and the container and bytes tags that the octave serializer writes.
 */
#include "data/serialization/OctaveTuningDataDeserializer.h"

#include "data/serialization/OctaveTuningDataSerializer.h"
#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/OctaveTuningInformationXmlReaderWriter.h"

namespace data
{

bool OctaveTuningDataDeserializer::deserialize(OctaveTuningData& tuning, const SerializedData& block)
{
    return TuningDataSerializer<OctaveTuningData, OctaveTuningInformationXmlReaderWriter>::deserialize(
        tuning, block, OctaveTuningDataSerializer::containerTag, OctaveTuningDataSerializer::bytesTag);
}

} // namespace data
