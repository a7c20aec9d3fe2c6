#pragma once

#include "data/TuneOctInformation.h"

#include <memory>

namespace x58147_data
{

// The octave tuning information document, root "selvarine_TuneOctInformation".
class TuneOctInformationXmlReaderWriter
{
public:
    static std::unique_ptr<juce::XmlElement> createXml(const TuneOctInformation& information);
    static bool readXml(TuneOctInformation& information, const juce::XmlElement& element);
};

} // namespace x58147_data
