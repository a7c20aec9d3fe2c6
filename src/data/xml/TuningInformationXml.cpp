/*
 * Writes and reads the Programmer and Comment of a tuning under a root named by a product prefix
 * plus the kind.
 */
#include "data/xml/TuningInformationXml.h"

#include "base/XmlChildText.h"

namespace x58147_data
{

std::unique_ptr<juce::XmlElement> TuningInformationXml::createXml(const TuningInformation& information,
                                                                  const juce::String& kind)
{
    // Writing always uses the "selvarine_" prefix, for example "selvarine_TuneOctInformation" for
    // the octave kind.
    auto root = std::make_unique<juce::XmlElement>("selvarine_" + kind);
    file::XmlChildText::add(*root, "Programmer", information.getProgrammer());
    file::XmlChildText::add(*root, "Comment", information.getComment());
    return root;
}

bool TuningInformationXml::readXml(TuningInformation& information, const juce::XmlElement& element,
                                   const juce::String& kind)
{
    // Reading accepts any of three prefixes with the same kind, so
    // "tavernode_TuneScaleInformation" opens as scale information but
    // "selvarine_TuneOctInformation" does not.
    if (!element.hasTagName("selvarinekm_" + kind) && !element.hasTagName("tavernode_" + kind) &&
        !element.hasTagName("selvarine_" + kind))
        return false;
    file::XmlChildText::read(element, "Programmer",
                             [&](const juce::String& t) { information.setProgrammer(t); });
    file::XmlChildText::read(element, "Comment", [&](const juce::String& t) { information.setComment(t); });
    return true;
}

} // namespace x58147_data
