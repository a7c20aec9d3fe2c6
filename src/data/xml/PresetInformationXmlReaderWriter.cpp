/*
 * Converts preset information to and from an XML document whose root element holds one text child
 * per field, with numbers written as decimal text.
 */
#include "data/xml/PresetInformationXmlReaderWriter.h"

#include "base/XmlChildText.h"

namespace data
{

using base::XmlChildText;

std::unique_ptr<juce::XmlElement>
PresetInformationXmlReaderWriter::createXml(const PresetInformation& information)
{
    auto root = std::make_unique<juce::XmlElement>(rootName);
    XmlChildText::add(*root, "DataID", information.getDataID());
    XmlChildText::add(*root, "Name", information.getName());
    XmlChildText::add(*root, "Author", information.getAuthor());
    // Version and NumOfProg are stored as decimal text and read back through XmlChildText::toInt.
    XmlChildText::add(*root, "Version", juce::String(information.getVersion()));
    XmlChildText::add(*root, "NumOfProg", juce::String(information.getNumOfProg()));
    XmlChildText::add(*root, "Date", information.getDate());
    XmlChildText::add(*root, "Prefix", information.getPrefix());
    XmlChildText::add(*root, "Copyright", information.getCopyright());
    return root;
}

bool PresetInformationXmlReaderWriter::readXml(PresetInformation& information,
                                               const juce::XmlElement& element)
{
    // A document with another root is refused before any field changes, so the caller's
    // information stays as it was.
    if (!element.hasTagName(rootName))
        return false;
    // Each read calls its setter only for a child that is present; an absent child leaves that
    // field's value as it was.
    XmlChildText::read(element, "DataID", [&](const juce::String& t) { information.setDataID(t); });
    XmlChildText::read(element, "Name", [&](const juce::String& t) { information.setName(t); });
    XmlChildText::read(element, "Author", [&](const juce::String& t) { information.setAuthor(t); });
    XmlChildText::read(element, "Version",
                       [&](const juce::String& t) { information.setVersion(XmlChildText::toInt(t)); });
    // NumOfProg alone gets a value when absent: read reports the missing child and
    // defaultNumOfProg is set instead, so no count is kept from earlier information.
    if (!XmlChildText::read(element, "NumOfProg",
                            [&](const juce::String& t) { information.setNumOfProg(XmlChildText::toInt(t)); }))
        information.setNumOfProg(PresetInformation::defaultNumOfProg);
    XmlChildText::read(element, "Date", [&](const juce::String& t) { information.setDate(t); });
    XmlChildText::read(element, "Prefix", [&](const juce::String& t) { information.setPrefix(t); });
    XmlChildText::read(element, "Copyright", [&](const juce::String& t) { information.setCopyright(t); });
    return true;
}

} // namespace data
