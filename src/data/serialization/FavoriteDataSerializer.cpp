#include "data/serialization/FavoriteDataSerializer.h"

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"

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
