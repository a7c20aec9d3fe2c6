#pragma once

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"

namespace data
{

// The block of a scale or octave tuning. The bytes and information section names have
// nine characters, so both are stored under the same 8-byte tag; on reading, the first
// section with that tag is the bytes and the second the information.
template <typename Tuning, typename InformationXml> class TuningDataSerializer
{
public:
    static SerializedData serialize(const Tuning& tuning, const juce::String& containerTag,
                                    const juce::String& bytesTag, const juce::String& informationTag)
    {
        SerializedData block;
        SerializedSectionDataWriter writer(block);
        writer.writeSection(bytesTag, tuning.getBytes(), Tuning::size);
        writer.writeTextSection(informationTag,
                                base::XmlText::toText(*InformationXml::createXml(tuning.getInformation())));
        writer.finish(containerTag);
        return block;
    }

    static bool deserialize(Tuning& tuning, const SerializedData& block, const juce::String& containerTag,
                            const juce::String& sectionTag)
    {
        SerializedSectionDataReader reader(block);
        if (!reader.readContainer(containerTag))
            return false;

        tuning.initialize();
        int found = 0;
        for (const auto& section : reader.getSections())
        {
            if (section.tag != sectionTag.substring(0, 8))
                continue;
            if (found++ == 0)
            {
                tuning.setBytes(static_cast<const std::uint8_t*>(section.data.getData()),
                                section.data.getSize());
                continue;
            }
            if (found > 2)
                break;
            const auto document = base::XmlText::parse(section.data);
            auto information = tuning.getInformation();
            if (document == nullptr || !InformationXml::readXml(information, *document))
                return false;
            tuning.setInformation(information);
        }
        return true;
    }
};

} // namespace data
