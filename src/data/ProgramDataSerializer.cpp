/*
 * Packs a program into a block with two sections: the 448 raw bytes under bytesTag, then the
 * information as XML text under informationTag. The block is closed with finish(containerTag)
 * after both sections are written.
 */
#include "data/ProgramDataSerializer.h"

#include "data/SerializedSectionDataWriter.h"
#include "file/ProgramInformationXmlReaderWriter.h"
#include "file/XmlText.h"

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
