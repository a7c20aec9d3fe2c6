#pragma once

#include "base/XmlChildText.h"

#include <memory>

namespace data
{

// The information document of one kind of tuning: Programmer and Comment under a root
// that names the product and the kind ("ScaleTuningInformation" or "OctaveTuningInformation").
template <typename Information, const char* kind> class TuningInformationXmlReaderWriter
{
public:
    static std::unique_ptr<juce::XmlElement> createXml(const Information& information)
    {
        auto root = std::make_unique<juce::XmlElement>(juce::String("selvarine_") + kind);
        base::XmlChildText::add(*root, "Programmer", information.getProgrammer());
        base::XmlChildText::add(*root, "Comment", information.getComment());
        return root;
    }

    // Accepts the roots of this product and of the two sibling products.
    static bool readXml(Information& information, const juce::XmlElement& element)
    {
        if (!element.hasTagName(juce::String("selvarinekm_") + kind) &&
            !element.hasTagName(juce::String("tavernode_") + kind) &&
            !element.hasTagName(juce::String("selvarine_") + kind))
            return false;
        base::XmlChildText::read(element, "Programmer",
                                 [&](const juce::String& t) { information.setProgrammer(t); });
        base::XmlChildText::read(element, "Comment",
                                 [&](const juce::String& t) { information.setComment(t); });
        return true;
    }
};

} // namespace data
