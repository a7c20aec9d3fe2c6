#pragma once

#include "data/FavoriteData.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace data
{

// The favorite document: root "selvarine_Favorite", one Bank of eight Data.
class FavoriteDataXmlReaderWriter
{
public:
    static constexpr const char* rootName = "selvarine_Favorite";

    static std::unique_ptr<juce::XmlElement> createXml(const FavoriteData& favorites);
    // False when the root is another element. Values beyond the record's eight places are dropped.
    static bool readXml(FavoriteData& favorites, const juce::XmlElement& element);
};

} // namespace data
