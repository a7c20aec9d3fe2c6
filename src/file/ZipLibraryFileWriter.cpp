#include "file/ZipLibraryFileWriter.h"

#include "base/FileReplacer.h"
#include "base/XmlText.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"
#include "data/xml/PresetInformationXmlReaderWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/TuneOctInformationXmlReaderWriter.h"
#include "data/xml/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"

namespace x58147_file
{

void ZipLibraryFileWriter::addXml(const juce::String& name, const juce::XmlElement& element)
{
    builder.addEntry(name, file::XmlText::toBytes(element), {});
}

void ZipLibraryFileWriter::addRecord(const char* prefix, std::vector<FileInformation>& list,
                                     const char* extension, const void* bytes, size_t size,
                                     const juce::XmlElement& information)
{
    // Padded by hand: the formatted form goes through the wide-character printf, for every member.
    const auto base = juce::String(prefix) + juce::String(static_cast<int>(list.size())).paddedLeft('0', 3);
    builder.addEntry(base + "." + extension + "_bin", juce::MemoryBlock(bytes, size), {});
    addXml(base + "." + extension + "_info", information);
    list.emplace_back(base);
}

void ZipLibraryFileWriter::addProgramData(const x58147_data::ProgramData& program)
{
    addRecord("Prog_", programs, "prog", program.getBytes(), x58147_data::ProgramData::size,
              *x58147_data::ProgramInformationXmlReaderWriter::createXml(program.getInformation()));
}

void ZipLibraryFileWriter::addTuneScaleData(const x58147_data::TuneScaleData& tuning)
{
    addRecord("TunS_", tuneScales, "TunS", tuning.getBytes(), x58147_data::TuneScaleData::size,
              *x58147_data::TuneScaleInformationXmlReaderWriter::createXml(tuning.getInformation()));
}

void ZipLibraryFileWriter::addTuneOctData(const x58147_data::TuneOctData& tuning)
{
    addRecord("TunO_", tuneOcts, "TunO", tuning.getBytes(), x58147_data::TuneOctData::size,
              *x58147_data::TuneOctInformationXmlReaderWriter::createXml(tuning.getInformation()));
}

void ZipLibraryFileWriter::addFavoriteData(const x58147_data::FavoriteData& favoriteData)
{
    addXml("FavoriteData.fav_data", *x58147_data::FavoriteDataXmlReaderWriter::createXml(favoriteData));
    favorites.emplace_back("FavoriteData.fav_data");
}

void ZipLibraryFileWriter::addPresetInformation(const x58147_data::PresetInformation& information)
{
    addXml("PresetInformation.xml", *x58147_data::PresetInformationXmlReaderWriter::createXml(information));
    presetInformation.emplace_back("PresetInformation.xml");
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileWriter::createDirectory(bool withFavorites) const
{
    auto root = std::make_unique<juce::XmlElement>("QuonTVLibrarian_Data");
    root->createNewChildElement("Product")->addTextElement("selvarine");
    auto* contents = root->createNewChildElement("Contents");
    if (withFavorites)
        contents->setAttribute("NumFavoriteData", static_cast<int>(favorites.size()));
    contents->setAttribute("NumProgramData", static_cast<int>(programs.size()));
    contents->setAttribute("NumPresetInformation", static_cast<int>(presetInformation.size()));
    contents->setAttribute("NumTuneScaleData", static_cast<int>(tuneScales.size()));
    contents->setAttribute("NumTuneOctData", static_cast<int>(tuneOcts.size()));

    auto addFiles = [contents](const std::vector<FileInformation>& list, const char* tag)
    {
        for (const auto& entry : list)
            contents->createNewChildElement(tag)->createNewChildElement("File")->addTextElement(entry.file);
    };
    auto addRecords = [contents](const std::vector<FileInformation>& list, const char* tag,
                                 const char* binaryTag, const char* extension)
    {
        for (const auto& entry : list)
        {
            auto* element = contents->createNewChildElement(tag);
            element->createNewChildElement("Information")
                ->addTextElement(entry.file + "." + extension + "_info");
            element->createNewChildElement(binaryTag)->addTextElement(entry.file + "." + extension + "_bin");
        }
    };
    if (withFavorites)
        addFiles(favorites, "FavoriteData");
    addFiles(presetInformation, "PresetInformation");
    addRecords(programs, "ProgramData", "ProgramBinary", "prog");
    addRecords(tuneScales, "TuneScaleData", "TuneScaleBinary", "TunS");
    addRecords(tuneOcts, "TuneOctData", "TuneOctBinary", "TunO");
    return root;
}

int ZipLibraryFileWriter::write(const juce::File& path, bool withFavorites)
{
    addXml("FileInformation.xml", *createDirectory(withFavorites));
    juce::MemoryBlock bytes;
    {
        // A received library takes some 130 kB: one block from the start, not a growing series of copies.
        juce::MemoryOutputStream archive(bytes, false);
        archive.preallocate(256 * 1024);
        if (!builder.writeToStream(archive))
            return WriteErrorWriteData;
    }
    return file::FileReplacer::replace(path, bytes);
}

int ZipLibraryFileWriter::writeLibraryFile(const juce::File& path)
{
    return write(path, true);
}

int ZipLibraryFileWriter::writeTuningFile(const juce::File& path)
{
    return write(path, false);
}

} // namespace x58147_file
