/*
 * Reads a user scale block through the shared tuning serializer template, paired with the scale
 * information XML reader and the scale serializer's container and bytes tags.
 */
#include "data/TuneScaleDataDeserializer.h"

#include "data/TuneScaleDataSerializer.h"
#include "data/TuningDataSerializer.h"
#include "file/TuneScaleInformationXmlReaderWriter.h"

namespace x58147_data
{

bool TuneScaleDataDeserializer::deserialize(TuneScaleData& tuning, const data::SerializedData& block)
{
    return TuningDataSerializer<TuneScaleData, TuneScaleInformationXmlReaderWriter>::deserialize(
        tuning, block, TuneScaleDataSerializer::containerTag, TuneScaleDataSerializer::bytesTag);
}

} // namespace x58147_data
