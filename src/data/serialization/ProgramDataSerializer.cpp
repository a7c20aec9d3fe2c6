/*
 * Writes a program as a container with two sections: its full byte array and its information as
 * XML text.
 */
#include "data/serialization/ProgramDataSerializer.h"

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"

namespace data
{

SerializedData ProgramDataSerializer::serialize(const ProgramData& program)
{
    SerializedData block;
    SerializedSectionDataWriter writer(block);
    // This is always ProgramData::size bytes, the length that the reader's setBytes copies back in
    // full.
    writer.writeSection(bytesTag, program.getBytes(), ProgramData::size);
    writer.writeTextSection(
        informationTag,
        base::XmlText::toText(*ProgramInformationXmlReaderWriter::createXml(program.getInformation())));
    writer.finish(containerTag);
    return block;
}

} // namespace data
