/*
 * Writes a user scale as a "tvndTunS" container holding its raw bytes, then its information as
 * zero-terminated XML text.
 */
#include "data/serialization/TuneScaleDataSerializer.h"

#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/TuneScaleInformationXmlReaderWriter.h"

namespace x58147_data
{

data::SerializedData TuneScaleDataSerializer::serialize(const TuneScaleData& tuning)
{
    return TuningDataSerializer<TuneScaleData, TuneScaleInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace x58147_data
