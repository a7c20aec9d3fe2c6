#pragma once

#include "data/ProgramInformation.h"

#include <memory>

namespace data
{

// The program information document: root "selvarine_ProgramInformation" with Programmer and Comment.
class ProgramInformationXmlReaderWriter
{
public:
    static constexpr const char* rootName = "selvarine_ProgramInformation";

    static std::unique_ptr<juce::XmlElement> createXml(const ProgramInformation& information);
    // False when the root is another element; PlayListID and SearchWord are read when present.
    static bool readXml(ProgramInformation& information, const juce::XmlElement& element);
};

} // namespace data
