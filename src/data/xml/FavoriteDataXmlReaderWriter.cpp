#include "data/xml/FavoriteDataXmlReaderWriter.h"

#include "base/XmlChildText.h"
#include "data/LibraryData.h"

namespace data
{

std::unique_ptr<juce::XmlElement> FavoriteDataXmlReaderWriter::createXml(const FavoriteData& favorites)
{
    auto root = std::make_unique<juce::XmlElement>(rootName);
    auto* bank = root->createNewChildElement("Bank");
    for (int slot = 0; slot < FavoriteData::numSlots; ++slot)
        base::XmlChildText::add(*bank, "Data", juce::String(favorites.getFavorite(0, slot)));
    return root;
}

bool FavoriteDataXmlReaderWriter::readXml(FavoriteData& favorites, const juce::XmlElement& element)
{
    if (!element.hasTagName(rootName))
        return false;
    int bankNumber = 0;
    for (const auto* bank : element.getChildWithTagNameIterator("Bank"))
    {
        if (bankNumber >= FavoriteData::numBanks)
            break;
        int slot = 0;
        for (const auto* data : bank->getChildWithTagNameIterator("Data"))
        {
            if (slot >= FavoriteData::numSlots)
                break;
            // A number beyond the programs would reach the synthesizer as some other program:
            // that slot keeps its starting value, and the rest of the file still opens.
            const auto program = base::XmlChildText::toInt(data->getAllSubText());
            if (juce::isPositiveAndBelow(program, LibraryData::numPrograms))
                favorites.setFavorite(bankNumber, slot, program);
            ++slot;
        }
        ++bankNumber;
    }
    return true;
}

} // namespace data
