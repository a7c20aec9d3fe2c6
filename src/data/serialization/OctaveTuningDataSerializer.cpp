/*
 * Writes a user octave as a block through the shared tuning serializer template, with the octave
 * information XML writer and the octave tags.
 */
#include "data/serialization/OctaveTuningDataSerializer.h"

#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/OctaveTuningInformationXmlReaderWriter.h"

namespace data
{

SerializedData OctaveTuningDataSerializer::serialize(const OctaveTuningData& tuning)
{
    return TuningDataSerializer<OctaveTuningData, OctaveTuningInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace data
