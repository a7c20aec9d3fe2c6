#pragma once

#include "data/TuningInformation.h"

#include <memory>

namespace x58147_data
{

// The tuning information documents: Programmer and Comment under a root that names the
// product and the kind ("TuneScaleInformation" or "TuneOctInformation").
class TuningInformationXml
{
public:
    static std::unique_ptr<juce::XmlElement> createXml(const TuningInformation& information,
                                                       const juce::String& kind);
    // Accepts the roots of this product and of the two sibling products.
    static bool readXml(TuningInformation& information, const juce::XmlElement& element,
                        const juce::String& kind);
};

} // namespace x58147_data
