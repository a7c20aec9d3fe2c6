/*
 * Writes the favorites as one container holding a single text section with their XML; finish is
 * given the container tag only after that section is written.
 */
#include "data/serialization/FavoriteDataSerializer.h"

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"

namespace data
{

SerializedData FavoriteDataSerializer::serialize(const FavoriteData& favorites)
{
    SerializedData block;
    SerializedSectionDataWriter writer(block);
    writer.writeTextSection(dataTag,
                            base::XmlText::toText(*FavoriteDataXmlReaderWriter::createXml(favorites)));
    writer.finish(containerTag);
    return block;
}

} // namespace data
