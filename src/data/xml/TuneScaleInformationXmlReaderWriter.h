#pragma once

#include "data/TuneScaleInformation.h"

#include <memory>

namespace x58147_data
{

// The scale tuning information document, root "selvarine_TuneScaleInformation".
class TuneScaleInformationXmlReaderWriter
{
public:
    static std::unique_ptr<juce::XmlElement> createXml(const TuneScaleInformation& information);
    static bool readXml(TuneScaleInformation& information, const juce::XmlElement& element);
};

} // namespace x58147_data
