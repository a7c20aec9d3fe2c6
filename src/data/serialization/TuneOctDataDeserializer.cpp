/*
 * Reads a user octave block through the shared tuning serializer: the container must carry
 * "tvndTunO", and sections are matched by the first eight characters of bytesTag.
 */
#include "data/serialization/TuneOctDataDeserializer.h"

#include "data/serialization/TuneOctDataSerializer.h"
#include "data/serialization/TuningDataSerializer.h"
#include "data/xml/TuneOctInformationXmlReaderWriter.h"

namespace x58147_data
{

bool TuneOctDataDeserializer::deserialize(TuneOctData& tuning, const data::SerializedData& block)
{
    return TuningDataSerializer<TuneOctData, TuneOctInformationXmlReaderWriter>::deserialize(
        tuning, block, TuneOctDataSerializer::containerTag, TuneOctDataSerializer::bytesTag);
}

} // namespace x58147_data
