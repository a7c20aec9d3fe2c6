/*
 * Builds a librarian data archive in memory. Each add method writes its members into `builder` at
 * once and records their name in one of five lists. write then adds "FileInformation.xml", built
 * by createDirectory from those lists, as the final member, streams the archive into a memory
 * block and hands it to FileReplacer. So every record must be added before writeLibraryFile or
 * writeTuningFile is called.
 */
#include "file/ZipLibraryFileWriter.h"

#include "base/FileReplacer.h"
#include "base/XmlText.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"
#include "data/xml/OctaveTuningInformationXmlReaderWriter.h"
#include "data/xml/PresetInformationXmlReaderWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/ScaleTuningInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"

namespace file
{

void ZipLibraryFileWriter::addXml(const juce::String& name, const juce::XmlElement& element)
{
    builder.addEntry(name, base::XmlText::toBytes(element), {});
}

void ZipLibraryFileWriter::addRecord(const char* prefix, std::vector<FileInformation>& list,
                                     const char* extension, const void* bytes, size_t size,
                                     const juce::XmlElement& information)
{
    // Padded by hand: the formatted form goes through the wide-character printf, for every member.
    const auto base = juce::String(prefix) + juce::String(static_cast<int>(list.size())).paddedLeft('0', 3);
    // The base name is numbered by the list's size before the push, so the first program is
    // "Prog_000" and the third gives "Prog_002.prog_bin" and "Prog_002.prog_info". paddedLeft only
    // pads, so a thousandth record takes four digits.
    builder.addEntry(base + "." + extension + "_bin", juce::MemoryBlock(bytes, size), {});
    addXml(base + "." + extension + "_info", information);
    // Only the base name is kept. createDirectory appends the extensions again, so the strings
    // passed here must match the ones it uses.
    list.emplace_back(base);
}

void ZipLibraryFileWriter::addProgramData(const data::ProgramData& program)
{
    // The XML returned by createXml lives until the end of this statement, long enough for addXml
    // to serialize it.
    addRecord("Prog_", programs, "prog", program.getBytes(), data::ProgramData::size,
              *data::ProgramInformationXmlReaderWriter::createXml(program.getInformation()));
}

void ZipLibraryFileWriter::addScaleTuningData(const data::ScaleTuningData& tuning)
{
    addRecord("TunS_", scaleTunings, "TunS", tuning.getBytes(), data::ScaleTuningData::size,
              *data::ScaleTuningInformationXmlReaderWriter::createXml(tuning.getInformation()));
}

void ZipLibraryFileWriter::addOctaveTuningData(const data::OctaveTuningData& tuning)
{
    addRecord("TunO_", octaveTunings, "TunO", tuning.getBytes(), data::OctaveTuningData::size,
              *data::OctaveTuningInformationXmlReaderWriter::createXml(tuning.getInformation()));
}

void ZipLibraryFileWriter::addFavoriteData(const data::FavoriteData& favoriteData)
{
    // The member name is fixed, and the directory lists it under FavoriteData.
    addXml("FavoriteData.fav_data", *data::FavoriteDataXmlReaderWriter::createXml(favoriteData));
    favorites.emplace_back("FavoriteData.fav_data");
}

void ZipLibraryFileWriter::addPresetInformation(const data::PresetInformation& information)
{
    addXml("PresetInformation.xml", *data::PresetInformationXmlReaderWriter::createXml(information));
    presetInformation.emplace_back("PresetInformation.xml");
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileWriter::createDirectory(bool withFavorites) const
{
    auto root = std::make_unique<juce::XmlElement>("QuonTVLibrarian_Data");
    // This is the root tag and product text that the reader checks; for this product text it also
    // reads favorites.
    root->createNewChildElement("Product")->addTextElement("selvarine");
    auto* contents = root->createNewChildElement("Contents");
    if (withFavorites)
        contents->setAttribute("NumFavoriteData", static_cast<int>(favorites.size()));
    contents->setAttribute("NumProgramData", static_cast<int>(programs.size()));
    contents->setAttribute("NumPresetInformation", static_cast<int>(presetInformation.size()));
    contents->setAttribute("NumTuneScaleData", static_cast<int>(scaleTunings.size()));
    contents->setAttribute("NumTuneOctData", static_cast<int>(octaveTunings.size()));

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
    // A tuning file leaves out favorites both here and in the count attribute above.
    if (withFavorites)
        addFiles(favorites, "FavoriteData");
    addFiles(presetInformation, "PresetInformation");
    // These extensions match the ones used by the add methods, so each Information and binary
    // entry names a member that exists.
    addRecords(programs, "ProgramData", "ProgramBinary", "prog");
    addRecords(scaleTunings, "TuneScaleData", "TuneScaleBinary", "TunS");
    addRecords(octaveTunings, "TuneOctData", "TuneOctBinary", "TunO");
    return root;
}

int ZipLibraryFileWriter::write(const juce::File& path, bool withFavorites)
{
    // The directory is added last, so it lists everything that was added before.
    addXml("FileInformation.xml", *createDirectory(withFavorites));
    juce::MemoryBlock bytes;
    {
        // A received library takes some 130 kB: one block from the start, not a growing series of copies.
        juce::MemoryOutputStream archive(bytes, false);
        archive.preallocate(256 * 1024);
        // The inner scope ends the stream before `bytes` is used; its destructor trims the block
        // from the preallocated 256 KiB down to what was written.
        if (!builder.writeToStream(archive))
            return base::WriteErrorWriteData;
    }
    // The code from FileReplacer is returned as it is.
    return base::FileReplacer::replace(path, bytes);
}

int ZipLibraryFileWriter::writeLibraryFile(const juce::File& path)
{
    // Library files list favorites in their directory.
    return write(path, true);
}

int ZipLibraryFileWriter::writeTuningFile(const juce::File& path)
{
    // Tuning files leave favorites out of the directory, even when some were added.
    return write(path, false);
}

} // namespace file
