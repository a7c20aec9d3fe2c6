#pragma once

#include "data/PresetInformation.h"

#include <memory>

namespace data
{

// The preset information document, root "selvarine_Preset".
class PresetInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = "selvarine_Preset";

    static std::unique_ptr<juce::XmlElement> createXml(const PresetInformation& information);
    // False when the root is another element. A missing NumOfProg means 200 programs;
    // other missing elements leave their field unchanged.
    static bool readXml(PresetInformation& information, const juce::XmlElement& element);
};

} // namespace data
