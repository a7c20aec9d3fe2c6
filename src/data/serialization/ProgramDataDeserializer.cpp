/*
 * Reads a program block: once the container check passes, the program restarts from init and takes
 * the bytes and information sections, skipping other tags.
 */
#include "data/serialization/ProgramDataDeserializer.h"

#include "base/XmlText.h"
#include "data/serialization/ProgramDataSerializer.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"

namespace data
{

bool ProgramDataDeserializer::deserialize(ProgramData& program, const SerializedData& block)
{
    SerializedSectionDataReader reader(block);
    if (!reader.readContainer(ProgramDataSerializer::containerTag))
        return false;

    program.initialize();
    for (const auto& section : reader.getSections())
    {
        // setBytes copies at most ProgramData::size bytes and zeroes the rest, so a short section
        // ends in zeros.
        if (section.tag == ProgramDataSerializer::bytesTag)
            program.setBytes(static_cast<const std::uint8_t*>(section.data.getData()),
                             section.data.getSize());
        else if (section.tag == ProgramDataSerializer::informationTag)
        {
            const auto document = base::XmlText::parse(section.data);
            // readXml fills a copy, and the program takes it only when both parsing and reading
            // succeed.
            auto information = program.getInformation();
            if (document == nullptr || !ProgramInformationXmlReaderWriter::readXml(information, *document))
                return false;
            program.setInformation(information);
        }
    }
    return true;
}

} // namespace data
