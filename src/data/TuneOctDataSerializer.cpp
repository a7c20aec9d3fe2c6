/*
 * Writes a user octave as a block through the shared tuning serializer template, using the octave
 * information XML writer and the octave tags.
 */
#include "data/TuneOctDataSerializer.h"

#include "data/TuningDataSerializer.h"
#include "file/TuneOctInformationXmlReaderWriter.h"

namespace x58147_data
{

data::SerializedData TuneOctDataSerializer::serialize(const TuneOctData& tuning)
{
    return TuningDataSerializer<TuneOctData, TuneOctInformationXmlReaderWriter>::serialize(
        tuning, containerTag, bytesTag, informationTag);
}

} // namespace x58147_data
