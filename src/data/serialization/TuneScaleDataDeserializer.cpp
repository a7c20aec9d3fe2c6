/*
 * Reads a user scale block through the shared tuning serializer: the container must carry
 * "tvndTunS", and sections are matched by the first eight characters of bytesTag.
 */
#include "data/serialization/TuneScaleDataDeserializer.h"

#include "data/serialization/TuneScaleDataSerializer.h"
#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/TuneScaleInformationXmlReaderWriter.h"

namespace x58147_data
{

bool TuneScaleDataDeserializer::deserialize(TuneScaleData& tuning, const data::SerializedData& block)
{
    return TuningDataSerializer<TuneScaleData, TuneScaleInformationXmlReaderWriter>::deserialize(
        tuning, block, TuneScaleDataSerializer::containerTag, TuneScaleDataSerializer::bytesTag);
}

} // namespace x58147_data
