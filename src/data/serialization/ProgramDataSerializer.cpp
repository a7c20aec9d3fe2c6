#include "data/serialization/ProgramDataSerializer.h"

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"

namespace x58147_data
{

data::SerializedData ProgramDataSerializer::serialize(const ProgramData& program)
{
    data::SerializedData block;
    data::SerializedSectionDataWriter writer(block);
    writer.writeSection(bytesTag, program.getBytes(), ProgramData::size);
    writer.writeTextSection(
        informationTag,
        file::XmlText::toText(*ProgramInformationXmlReaderWriter::createXml(program.getInformation())));
    writer.finish(containerTag);
    return block;
}

} // namespace x58147_data
