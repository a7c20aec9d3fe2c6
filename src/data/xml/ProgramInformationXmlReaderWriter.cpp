#include "data/xml/ProgramInformationXmlReaderWriter.h"

#include "base/XmlChildText.h"

namespace x58147_data
{

std::unique_ptr<juce::XmlElement>
ProgramInformationXmlReaderWriter::createXml(const ProgramInformation& information)
{
    auto root = std::make_unique<juce::XmlElement>(rootName);
    file::XmlChildText::add(*root, "Programmer", information.getProgrammer());
    file::XmlChildText::add(*root, "Comment", information.getComment());
    return root;
}

bool ProgramInformationXmlReaderWriter::readXml(ProgramInformation& information,
                                                const juce::XmlElement& element)
{
    if (!element.hasTagName(rootName))
        return false;
    file::XmlChildText::read(element, "Programmer",
                             [&](const juce::String& t) { information.setProgrammer(t); });
    file::XmlChildText::read(element, "Comment", [&](const juce::String& t) { information.setComment(t); });
    file::XmlChildText::read(element, "PlayListID",
                             [&](const juce::String& t) { information.setPlayListID(t); });
    file::XmlChildText::read(element, "SearchWord",
                             [&](const juce::String& t) { information.setSearchWord(t); });
    return true;
}

} // namespace x58147_data
