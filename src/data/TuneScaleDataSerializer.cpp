/*
 * Writes a user scale as a block through the shared tuning serializer template, using the scale
 * information XML writer and the scale tags.
 */
#include "data/TuneScaleDataSerializer.h"

#include "data/TuningDataSerializer.h"
#include "file/TuneScaleInformationXmlReaderWriter.h"

namespace x58147_data
{

data::SerializedData TuneScaleDataSerializer::serialize(const TuneScaleData& tuning)
{
    return TuningDataSerializer<TuneScaleData, TuneScaleInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace x58147_data
