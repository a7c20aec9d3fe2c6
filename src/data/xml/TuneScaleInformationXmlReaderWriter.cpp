/*
 * Maps scale tuning information to and from XML by handing both directions to TuningInformationXml
 * with the kind "TuneScaleInformation", which forms the root names written and accepted.
 */
#include "data/xml/TuneScaleInformationXmlReaderWriter.h"

#include "data/xml/TuningInformationXml.h"

namespace x58147_data
{

std::unique_ptr<juce::XmlElement>
TuneScaleInformationXmlReaderWriter::createXml(const TuneScaleInformation& information)
{
    return TuningInformationXml::createXml(information, "TuneScaleInformation");
}

bool TuneScaleInformationXmlReaderWriter::readXml(TuneScaleInformation& information,
                                                  const juce::XmlElement& element)
{
    return TuningInformationXml::readXml(information, element, "TuneScaleInformation");
}

} // namespace x58147_data
