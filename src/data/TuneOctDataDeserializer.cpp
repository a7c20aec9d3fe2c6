/*
 * Reads a user octave block through the shared tuning serializer template, paired with the octave
 * information XML reader and the octave serializer's container and bytes tags.
 */
#include "data/TuneOctDataDeserializer.h"

#include "data/TuneOctDataSerializer.h"
#include "data/TuningDataSerializer.h"
#include "file/TuneOctInformationXmlReaderWriter.h"

namespace x58147_data
{

bool TuneOctDataDeserializer::deserialize(TuneOctData& tuning, const data::SerializedData& block)
{
    return TuningDataSerializer<TuneOctData, TuneOctInformationXmlReaderWriter>::deserialize(
        tuning, block, TuneOctDataSerializer::containerTag, TuneOctDataSerializer::bytesTag);
}

} // namespace x58147_data
