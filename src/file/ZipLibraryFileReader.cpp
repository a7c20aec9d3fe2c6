#include "file/ZipLibraryFileReader.h"

#include "base/XmlText.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"
#include "data/xml/PresetInformationXmlReaderWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/TuneOctInformationXmlReaderWriter.h"
#include "data/xml/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"

namespace x58147_file
{

namespace
{
// The text of the first child of that name, or nothing when there is none.
bool childText(const juce::XmlElement& parent, const char* name, juce::String& text)
{
    const auto* child = parent.getChildByName(name);
    if (child == nullptr)
        return false;
    text = child->getAllSubText();
    return true;
}

// Lists a program or tuning whose element names both of its members.
template <typename Entry>
void addRecord(std::vector<Entry>& list, const juce::XmlElement& element, const char* binaryTag)
{
    Entry entry;
    if (childText(element, "Information", entry.information) && childText(element, binaryTag, entry.binary))
        list.push_back(entry);
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader(const juce::File& path) : zip(path) {}

int ZipLibraryFileReader::readAll()
{
    if (zip.getNumEntries() == 0 || zip.uncompressAllEntries().isNotEmpty())
        return ReadErrorFailedToUncompressZipFile;

    const auto root = file::XmlText::parse(zip.getEntryData("FileInformation.xml"));
    if (root == nullptr)
        return ReadErrorFailedToParseXmlDocument;

    const auto* product = root->getChildByName("Product");
    const auto* contents = root->getChildByName("Contents");
    if (!root->hasTagName("QuonTVLibrarian_Data") || product == nullptr || contents == nullptr)
        return ReadErrorInvalidXmlDocument;

    const auto productText = product->getAllSubText();
    if (productText.contains("selvarine"))
        readContents(*contents, true);
    else if (productText.contains("brontane") || productText.contains("tavernode"))
        readContents(*contents, false);
    else
        return ReadErrorDifferentTargetDevice;

    return readRecords();
}

void ZipLibraryFileReader::readContents(const juce::XmlElement& contents, bool withFavorites)
{
    for (const auto* element : contents.getChildIterator())
    {
        if (element->hasTagName("FavoriteData"))
        {
            FavoriteFileInformation entry;
            if (withFavorites && childText(*element, "File", entry.file))
                favorites.push_back(entry);
        }
        else if (element->hasTagName("PresetInformation"))
        {
            PresetInformationFileInformation entry;
            if (childText(*element, "File", entry.file))
                presetInformation.push_back(entry);
        }
        else if (element->hasTagName("ProgramData"))
            addRecord(programs, *element, "ProgramBinary");
        else if (element->hasTagName("TuneScaleData"))
            addRecord(tuneScales, *element, "TuneScaleBinary");
        else if (element->hasTagName("TuneOctData"))
            addRecord(tuneOcts, *element, "TuneOctBinary");
    }
}

int ZipLibraryFileReader::readRecords()
{
    for (auto& entry : favorites)
        if (const auto result = readFavorite(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : presetInformation)
        if (const auto result = readPresetInformation(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : programs)
        if (const auto result = readProgram(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : tuneScales)
        if (const auto result =
                readTuning(entry, ReadErrorTuneScaleDataMissing, ReadErrorFailedToReadTuneScaleBinary,
                           ReadErrorFailedToReadTuneScaleInformation,
                           x58147_data::TuneScaleInformationXmlReaderWriter::readXml);
            result != ReadErrorNoError)
            return result;
    for (auto& entry : tuneOcts)
        if (const auto result =
                readTuning(entry, ReadErrorTuneOctDataMissing, ReadErrorFailedToReadTuneOctBinary,
                           ReadErrorFailedToReadTuneOctInformation,
                           x58147_data::TuneOctInformationXmlReaderWriter::readXml);
            result != ReadErrorNoError)
            return result;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readFavorite(FavoriteFileInformation& entry)
{
    if (!zip.containsEntry(entry.file))
        return ReadErrorFavoriteDataMissing;
    const auto document = file::XmlText::parse(zip.getEntryData(entry.file));
    if (document == nullptr || !x58147_data::FavoriteDataXmlReaderWriter::readXml(entry.favorites, *document))
        return ReadErrorFailedToReadFavoriteData;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readPresetInformation(PresetInformationFileInformation& entry)
{
    if (!zip.containsEntry(entry.file))
        return ReadErrorPresetInformationMissing;
    const auto document = file::XmlText::parse(zip.getEntryData(entry.file));
    if (document == nullptr ||
        !x58147_data::PresetInformationXmlReaderWriter::readXml(entry.information, *document))
        return ReadErrorFailedToReadPresetInformation;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readProgram(ProgramFileInformation& entry)
{
    if (!zip.containsEntry(entry.information) || !zip.containsEntry(entry.binary))
        return ReadErrorProgramDataMissing;
    const auto& binary = zip.getEntryData(entry.binary);
    if (binary.getSize() < x58147_data::ProgramData::size)
        return ReadErrorFailedToReadProgramBinary;
    entry.program.setBytes(static_cast<const std::uint8_t*>(binary.getData()),
                           x58147_data::ProgramData::size);

    const auto document = file::XmlText::parse(zip.getEntryData(entry.information));
    auto information = entry.program.getInformation();
    if (document == nullptr ||
        !x58147_data::ProgramInformationXmlReaderWriter::readXml(information, *document))
        return ReadErrorFailedToReadProgramInformation;
    entry.program.setInformation(information);
    return ReadErrorNoError;
}

template <typename Entry, typename Reader>
int ZipLibraryFileReader::readTuning(Entry& entry, int missing, int badBinary, int badInformation,
                                     Reader&& readInformation)
{
    if (!zip.containsEntry(entry.information) || !zip.containsEntry(entry.binary))
        return missing;
    const auto& binary = zip.getEntryData(entry.binary);
    if (binary.getSize() < entry.tuning.size)
        return badBinary;
    entry.tuning.setBytes(static_cast<const std::uint8_t*>(binary.getData()), entry.tuning.size);

    const auto document = file::XmlText::parse(zip.getEntryData(entry.information));
    auto information = entry.tuning.getInformation();
    if (document == nullptr || !readInformation(information, *document))
        return badInformation;
    entry.tuning.setInformation(information);
    return ReadErrorNoError;
}

} // namespace x58147_file
