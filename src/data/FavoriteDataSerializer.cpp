/*
 * Turns favorites into a block with one text section, the favorites XML under dataTag, and then
 * closes it with finish(containerTag) once that section is written.
 */
#include "data/FavoriteDataSerializer.h"

#include "data/SerializedSectionDataWriter.h"
#include "file/FavoriteDataXmlReaderWriter.h"
#include "file/XmlText.h"

namespace x58147_data
{

data::SerializedData FavoriteDataSerializer::serialize(const FavoriteData& favorites)
{
    data::SerializedData block;
    data::SerializedSectionDataWriter writer(block);
    writer.writeTextSection(dataTag,
                            file::XmlText::toText(*FavoriteDataXmlReaderWriter::createXml(favorites)));
    writer.finish(containerTag);
    return block;
}

} // namespace x58147_data
