/*
 * Reads a favorites block: it checks the container tag, resets the favorites, then hands each
 * favorite XML section to the XML reader.
 */
#include "data/serialization/FavoriteDataDeserializer.h"

#include "base/XmlText.h"
#include "data/serialization/FavoriteDataSerializer.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"

namespace data
{

bool FavoriteDataDeserializer::deserialize(FavoriteData& favorites, const SerializedData& block)
{
    SerializedSectionDataReader reader(block);
    if (!reader.readContainer(FavoriteDataSerializer::containerTag))
        return false;

    // The reset comes only after the container check, so a foreign block leaves the favorites
    // untouched; a section that fails afterwards leaves them partly read.
    favorites.initialize();
    for (const auto& section : reader.getSections())
    {
        if (section.tag != FavoriteDataSerializer::dataTag)
            continue;
        const auto document = base::XmlText::parse(section.data);
        if (document == nullptr || !FavoriteDataXmlReaderWriter::readXml(favorites, *document))
            return false;
    }
    return true;
}

} // namespace data
