/*
 * Maps octave tuning information to and from XML by handing both directions to
 * TuningInformationXml with the kind "TuneOctInformation", which forms the root names written and
 * accepted.
 */
#include "data/xml/TuneOctInformationXmlReaderWriter.h"

#include "data/xml/TuningInformationXml.h"

namespace x58147_data
{

std::unique_ptr<juce::XmlElement>
TuneOctInformationXmlReaderWriter::createXml(const TuneOctInformation& information)
{
    return TuningInformationXml::createXml(information, "TuneOctInformation");
}

bool TuneOctInformationXmlReaderWriter::readXml(TuneOctInformation& information,
                                                const juce::XmlElement& element)
{
    return TuningInformationXml::readXml(information, element, "TuneOctInformation");
}

} // namespace x58147_data
