/*
 * Writes a user octave as a "tvndTunO" container holding its raw bytes, then its information as
 * zero-terminated XML text.
 */
#include "data/serialization/TuneOctDataSerializer.h"

#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/TuneOctInformationXmlReaderWriter.h"

namespace x58147_data
{

data::SerializedData TuneOctDataSerializer::serialize(const TuneOctData& tuning)
{
    return TuningDataSerializer<TuneOctData, TuneOctInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace x58147_data
