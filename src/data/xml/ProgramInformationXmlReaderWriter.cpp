/*
 * Converts program information to and from an XML document of text children under one root.
 */
#include "data/xml/ProgramInformationXmlReaderWriter.h"

#include "base/XmlChildText.h"

namespace data
{

std::unique_ptr<juce::XmlElement>
ProgramInformationXmlReaderWriter::createXml(const ProgramInformation& information)
{
    auto root = std::make_unique<juce::XmlElement>(rootName);
    base::XmlChildText::add(*root, "Programmer", information.getProgrammer());
    base::XmlChildText::add(*root, "Comment", information.getComment());
    // Only Programmer and Comment are written, so reading a document made here leaves PlayListID
    // and SearchWord as they were.
    return root;
}

bool ProgramInformationXmlReaderWriter::readXml(ProgramInformation& information,
                                                const juce::XmlElement& element)
{
    // Another root is refused before any field changes.
    if (!element.hasTagName(rootName))
        return false;
    base::XmlChildText::read(element, "Programmer",
                             [&](const juce::String& t) { information.setProgrammer(t); });
    base::XmlChildText::read(element, "Comment", [&](const juce::String& t) { information.setComment(t); });
    // PlayListID and SearchWord are taken only from documents that carry them.
    base::XmlChildText::read(element, "PlayListID",
                             [&](const juce::String& t) { information.setPlayListID(t); });
    base::XmlChildText::read(element, "SearchWord",
                             [&](const juce::String& t) { information.setSearchWord(t); });
    return true;
}

} // namespace data
