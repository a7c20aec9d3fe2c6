#pragma once

#include "base/XmlText.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"

namespace x58147_data
{

// The block of a scale or octave tuning. The bytes and information section names have
// nine characters, so both are stored under the same 8-byte tag; on reading, the first
// section with that tag is the bytes and the second the information.
template <typename Tuning, typename InformationXml> class TuningDataSerializer
{
public:
    static data::SerializedData serialize(const Tuning& tuning, const juce::String& containerTag,
                                          const juce::String& bytesTag, const juce::String& informationTag)
    {
        data::SerializedData block;
        data::SerializedSectionDataWriter writer(block);
        writer.writeSection(bytesTag, tuning.getBytes(), Tuning::size);
        writer.writeTextSection(informationTag,
                                file::XmlText::toText(*InformationXml::createXml(tuning.getInformation())));
        writer.finish(containerTag);
        return block;
    }

    static bool deserialize(Tuning& tuning, const data::SerializedData& block,
                            const juce::String& containerTag, const juce::String& sectionTag)
    {
        data::SerializedSectionDataReader reader(block);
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
            const auto document = file::XmlText::parse(section.data);
            auto information = tuning.getInformation();
            if (document == nullptr || !InformationXml::readXml(information, *document))
                return false;
            tuning.setInformation(information);
        }
        return true;
    }
};

} // namespace x58147_data
