/*
 * Reads a librarian data archive in two passes. readAll unpacks every member, parses the directory
 * document "FileInformation.xml", checks its root tag and its Product and Contents children, and
 * lets the product text decide whether favorites are taken. readContents then fills the five
 * public lists with member names, each kind capped by its maximum. readRecords then loads each
 * listed member: XML through the getDocument cache and binaries straight from the archive. All
 * parsing goes through parse, whose node count `parsedNodes` is shared by the directory and every
 * member, so the limit applies to the whole file.
 */
#include "file/ZipLibraryFileReader.h"

#include "base/XmlText.h"
#include "data/xml/FavoriteDataXmlReaderWriter.h"
#include "data/xml/OctaveTuningInformationXmlReaderWriter.h"
#include "data/xml/PresetInformationXmlReaderWriter.h"
#include "data/xml/ProgramInformationXmlReaderWriter.h"
#include "data/xml/ScaleTuningInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"

namespace file
{

namespace
{
// The text of the first child of that name, or nothing when there is none.
bool childText(const juce::XmlElement& parent, const char* name, juce::String& text)
{
    // getChildByName takes the first child with that tag; when there is none, `text` is left as it
    // was.
    const auto* child = parent.getChildByName(name);
    if (child == nullptr)
        return false;
    text = child->getAllSubText();
    return true;
}

int countNodes(const juce::XmlElement& element)
{
    // Counts the element itself plus every descendant, and JUCE keeps text as child elements. For
    // example `<a><b>x</b></a>` gives 1 for a, 1 for b and 1 for the text "x": 3.
    int count = 1;
    for (const auto* child : element.getChildIterator())
        count += countNodes(*child);
    return count;
}

// Adds a listed record unless its list is full (false then); an unlisted one is passed over.
template <typename Entry>
bool addRecord(std::vector<Entry>& list, size_t maximum, const Entry& entry, bool listed)
{
    // An unlisted record (a child missing, or favorites not wanted) is skipped without failing, so
    // reading goes on.
    if (!listed)
        return true;
    // The size is checked before the push, so a list never grows past `maximum`. With a maximum of
    // 1, the second listed favorite already fails.
    if (list.size() >= maximum)
        return false;
    list.push_back(entry);
    return true;
}

// A program or tuning names both of its members.
template <typename Entry>
bool addPairRecord(std::vector<Entry>& list, size_t maximum, const juce::XmlElement& element,
                   const char* binaryTag)
{
    Entry entry;
    // Both children must be present. The `&&` stops at a missing Information, so a record that
    // names only one member is skipped rather than refused.
    const auto listed =
        childText(element, "Information", entry.information) && childText(element, binaryTag, entry.binary);
    return addRecord(list, maximum, entry, listed);
}
} // namespace

// Only the archive is set up here; nothing is read until readAll.
ZipLibraryFileReader::ZipLibraryFileReader(const juce::File& path) : zip(path) {}

int ZipLibraryFileReader::readAll()
{
    // A non-empty text returned by uncompressAllEntries counts as failure, as does an archive with
    // no entries.
    if (zip.getNumEntries() == 0 || zip.uncompressAllEntries().isNotEmpty())
        return ReadErrorFailedToUncompressZipFile;

    // The directory goes through parse too, so its nodes count toward the same limit as every
    // member read later.
    const auto root = parse(zip.getEntryData("FileInformation.xml"));
    if (root == nullptr)
        return ReadErrorFailedToParseXmlDocument;

    const auto* product = root->getChildByName("Product");
    const auto* contents = root->getChildByName("Contents");
    // The root tag and both children are all required; any one missing gives the same code.
    if (!root->hasTagName("QuonTVLibrarian_Data") || product == nullptr || contents == nullptr)
        return ReadErrorInvalidXmlDocument;

    const auto productText = product->getAllSubText();
    int result = ReadErrorNoError;
    // The first matching test wins: text that contains both names is read with favorites. Any
    // other product is refused before its contents are looked at.
    if (productText.contains("selvarine"))
        result = readContents(*contents, true);
    else if (productText.contains("brontane") || productText.contains("tavernode"))
        result = readContents(*contents, false);
    else
        return ReadErrorDifferentTargetDevice;

    // Records are loaded only once the whole directory has been accepted.
    return result != ReadErrorNoError ? result : readRecords();
}

// A directory listing more records of a kind than any file holds is refused with that kind's read code.
int ZipLibraryFileReader::readContents(const juce::XmlElement& contents, bool withFavorites)
{
    // Children are taken in document order, and elements with any other tag are ignored.
    for (const auto* element : contents.getChildIterator())
    {
        if (element->hasTagName("FavoriteData"))
        {
            FavoriteFileInformation entry;
            // Without favorites, `listed` is false, so favorite entries are skipped and never
            // refused.
            const auto listed = withFavorites && childText(*element, "File", entry.file);
            if (!addRecord(favorites, maximumFavorites, entry, listed))
                return ReadErrorFailedToReadFavoriteData;
        }
        else if (element->hasTagName("PresetInformation"))
        {
            PresetInformationFileInformation entry;
            const auto listed = childText(*element, "File", entry.file);
            if (!addRecord(presetInformation, maximumPresetInformation, entry, listed))
                return ReadErrorFailedToReadPresetInformation;
        }
        else if (element->hasTagName("ProgramData"))
        {
            if (!addPairRecord(programs, maximumPrograms, *element, "ProgramBinary"))
                return ReadErrorFailedToReadProgramBinary;
        }
        else if (element->hasTagName("TuneScaleData"))
        {
            if (!addPairRecord(scaleTunings, maximumTunings, *element, "TuneScaleBinary"))
                return ReadErrorFailedToReadScaleTuningBinary;
        }
        else if (element->hasTagName("TuneOctData"))
        {
            if (!addPairRecord(octaveTunings, maximumTunings, *element, "TuneOctBinary"))
                return ReadErrorFailedToReadOctaveTuningBinary;
        }
    }
    return ReadErrorNoError;
}

const juce::XmlElement* ZipLibraryFileReader::getDocument(const juce::String& member)
{
    auto found = documents.find(member);
    if (found == documents.end())
        found = documents.emplace(member, parse(zip.getEntryData(member))).first;
    return found->second.get();
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileReader::parse(const juce::MemoryBlock& bytes)
{
    auto document = base::XmlText::parse(bytes);
    if (document != nullptr)
    {
        // The counter only grows and is never reset. Nodes of a rejected document stay counted, so
        // once the limit is passed, every later parse also yields null.
        parsedNodes += countNodes(*document);
        if (parsedNodes > base::XmlText::maximumNodes)
            document.reset();
    }
    return document;
}

int ZipLibraryFileReader::readRecords()
{
    // Kinds are loaded in this fixed order. The first failure stops everything, leaving earlier
    // records filled and later ones unread.
    for (auto& entry : favorites)
        if (const auto result = readFavorite(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : presetInformation)
        if (const auto result = readPresetInformation(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : programs)
        if (const auto result = readProgram(entry); result != ReadErrorNoError)
            return result;
    for (auto& entry : scaleTunings)
        if (const auto result =
                readTuning(entry, ReadErrorScaleTuningDataMissing, ReadErrorFailedToReadScaleTuningBinary,
                           ReadErrorFailedToReadScaleTuningInformation,
                           data::ScaleTuningInformationXmlReaderWriter::readXml);
            result != ReadErrorNoError)
            return result;
    for (auto& entry : octaveTunings)
        if (const auto result =
                readTuning(entry, ReadErrorOctaveTuningDataMissing, ReadErrorFailedToReadOctaveTuningBinary,
                           ReadErrorFailedToReadOctaveTuningInformation,
                           data::OctaveTuningInformationXmlReaderWriter::readXml);
            result != ReadErrorNoError)
            return result;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readFavorite(FavoriteFileInformation& entry)
{
    // Checking membership first gives an absent member its own "missing" code, separate from one
    // that fails to parse.
    if (!zip.containsEntry(entry.file))
        return ReadErrorFavoriteDataMissing;
    const auto* document = getDocument(entry.file);
    if (document == nullptr || !data::FavoriteDataXmlReaderWriter::readXml(entry.favorites, *document))
        return ReadErrorFailedToReadFavoriteData;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readPresetInformation(PresetInformationFileInformation& entry)
{
    if (!zip.containsEntry(entry.file))
        return ReadErrorPresetInformationMissing;
    const auto* document = getDocument(entry.file);
    if (document == nullptr || !data::PresetInformationXmlReaderWriter::readXml(entry.information, *document))
        return ReadErrorFailedToReadPresetInformation;
    return ReadErrorNoError;
}

int ZipLibraryFileReader::readProgram(ProgramFileInformation& entry)
{
    // Both members must exist before either is read.
    if (!zip.containsEntry(entry.information) || !zip.containsEntry(entry.binary))
        return ReadErrorProgramDataMissing;
    const auto& binary = zip.getEntryData(entry.binary);
    // A shorter binary is refused; bytes past `ProgramData::size` are ignored.
    if (binary.getSize() < data::ProgramData::size)
        return ReadErrorFailedToReadProgramBinary;
    entry.program.setBytes(static_cast<const std::uint8_t*>(binary.getData()), data::ProgramData::size);

    const auto* document = getDocument(entry.information);
    // The XML is read into the information the binary already holds, and it is set back only when
    // reading succeeds.
    auto information = entry.program.getInformation();
    if (document == nullptr || !data::ProgramInformationXmlReaderWriter::readXml(information, *document))
        return ReadErrorFailedToReadProgramInformation;
    entry.program.setInformation(information);
    return ReadErrorNoError;
}

template <typename Entry, typename Reader>
int ZipLibraryFileReader::readTuning(Entry& entry, int missing, int badBinary, int badInformation,
                                     Reader&& readInformation)
{
    // One body serves both tuning kinds; the caller passes the error codes and the XML reader for
    // each kind.
    if (!zip.containsEntry(entry.information) || !zip.containsEntry(entry.binary))
        return missing;
    const auto& binary = zip.getEntryData(entry.binary);
    if (binary.getSize() < entry.tuning.size)
        return badBinary;
    entry.tuning.setBytes(static_cast<const std::uint8_t*>(binary.getData()), entry.tuning.size);

    const auto* document = getDocument(entry.information);
    auto information = entry.tuning.getInformation();
    if (document == nullptr || !readInformation(information, *document))
        return badInformation;
    entry.tuning.setInformation(information);
    return ReadErrorNoError;
}

} // namespace file
