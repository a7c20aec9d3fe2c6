/*
 * Keeps the user's preset folder: an XML index of entries, each pairing a data ID with the name of
 * its stored file, plus the preset files copied into the folder. An import reads a file once,
 * parses it through a private copy, and stores those bytes under the data ID. It overwrites the
 * entry with that ID, or appends a new entry and saves the index. A selection of entry positions
 * drives deletion. reloadPresets rebuilds the shared preset library from the index in order, then
 * moves the current preset program to its preset's new position.
 */
#include "file/PresetFileManager.h"

#include "base/ApplicationFolder.h"
#include "base/ChildFile.h"
#include "base/FileReplacer.h"
#include "base/XmlChildText.h"
#include "base/XmlText.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/PresetFileReader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace file
{

namespace
{
// Tag names of the index file: a root element holding one Preset element per entry, each with
// DataID and File children.
constexpr const char* indexRootName = "selvarine_PresetInformation";
constexpr const char* entryName = "Preset";
constexpr const char* dataIDName = "DataID";
constexpr const char* fileName = "File";

// A preset file is about 100 kB; anything far larger is no preset file.
constexpr int maximumPresetFileBytes = 16 * 1024 * 1024;

// Reads the whole file in one pass, so that what is checked is what is stored
// even when the file changes meanwhile (or is a pipe).
bool readOnce(const juce::File& path, juce::MemoryBlock& bytes)
{
    // Copies in 64 KiB chunks and stops as soon as more than maximumPresetFileBytes are held. A
    // huge or endless file therefore costs at most one chunk over the limit.
    juce::FileInputStream in(path);
    if (!in.openedOk())
        return false;
    juce::MemoryOutputStream out(bytes, false);
    char chunk[65536];
    for (;;)
    {
        const auto count = in.read(chunk, sizeof(chunk));
        if (count <= 0)
            break;
        out.write(chunk, static_cast<size_t>(count));
        if (out.getDataSize() > static_cast<size_t>(maximumPresetFileBytes))
            return false;
    }
    out.flush();
    // Sets the block to exactly the bytes written, so holdsCopyOf and the stored file compare the
    // right length.
    bytes.setSize(out.getDataSize());
    // A read error ends the loop just as the end of the file does, so only the stream status tells
    // the two apart.
    return in.getStatus().wasOk();
}
} // namespace

PresetFileManager::PresetFileManager()
{
    // The index is loaded once here; later changes go through entries and saveIndex.
    loadIndex();
}

juce::File PresetFileManager::getPresetFolder() const
{
    const auto folder = base::ApplicationFolder::get().getChildFile(folderName);
    // Created on demand. A failed creation is not reported here; reads and writes inside the
    // folder fail instead.
    if (!folder.isDirectory())
        folder.createDirectory();
    return folder;
}

void PresetFileManager::loadIndex()
{
    // Cleared first, so a missing, unparsable or wrongly rooted index leaves no entries.
    entries.clear();
    juce::MemoryBlock bytes;
    if (!getPresetFolder().getChildFile(indexFileName).loadFileAsData(bytes))
        return;
    const auto root = base::XmlText::parse(bytes);
    if (root == nullptr || !root->hasTagName(indexRootName))
        return;
    // Each Preset element gives one entry in document order. A field whose child text is not read
    // stays empty, and getPresetFilePath later refuses an empty file name.
    for (const auto* preset : root->getChildWithTagNameIterator(entryName))
    {
        Entry entry;
        base::XmlChildText::read(*preset, dataIDName, [&](const juce::String& text) { entry.dataID = text; });
        base::XmlChildText::read(*preset, fileName, [&](const juce::String& text) { entry.file = text; });
        entries.push_back(entry);
    }
}

int PresetFileManager::saveIndex() const
{
    juce::XmlElement root(indexRootName);
    for (const auto& entry : entries)
    {
        auto* preset = root.createNewChildElement(entryName);
        base::XmlChildText::add(*preset, dataIDName, entry.dataID);
        base::XmlChildText::add(*preset, fileName, entry.file);
    }
    // Returns the write error code; the callers in this file do not check it.
    return base::FileReplacer::replace(getPresetFolder().getChildFile(indexFileName),
                                       base::XmlText::toBytes(root));
}

bool PresetFileManager::isUsableFileName(const juce::String& name)
{
    // Names come from the index file, so they are checked before being joined to the folder path.
    // "..", "." and any name with '/' would point outside the folder: "a/b" fails, "abc" passes.
    const auto bytes = name.getNumBytesAsUTF8();
    // A juce::String ends at a zero character, so the text read from a file
    // cannot carry one into the name.
    return bytes > 0 && bytes <= static_cast<size_t>(maximumStoredNameBytes) && !name.containsChar('/') &&
           name != "." && name != "..";
}

juce::String PresetFileManager::getStoredFileName(const juce::String& dataID)
{
    return dataID + storedFileExtension;
}

bool PresetFileManager::isUsableDataID(const juce::String& dataID)
{
    // An ID is usable only if its stored file name is, so an ID with '/' or too many bytes is
    // refused before anything is written.
    return dataID.isNotEmpty() && isUsableFileName(getStoredFileName(dataID));
}

bool PresetFileManager::importPresetFile(const juce::File& path)
{
    juce::MemoryBlock bytes;
    // readOnce fails for a file that cannot be opened, is oversized, or fails mid-read. The bytes
    // it returns are the only ones parsed and stored.
    return readOnce(path, bytes) && installPresetData(bytes.getData(), bytes.getSize());
}

bool PresetFileManager::importPrivateCopy(const juce::File& copy, const juce::MemoryBlock& bytes)
{
    auto preset = std::make_unique<data::PresetData>();
    // The private copy is what gets parsed, but the caller's bytes are what get stored.
    // installPresetData wrote the copy from those very bytes.
    if (PresetFileReader(preset.get()).read(copy) != ReadErrorNoError)
        return false;
    const auto dataID = preset->getPresetInformation().getDataID();
    if (!isUsableDataID(dataID))
        return false;

    // An existing ID keeps its position and file name. Only the stored bytes change, and the index
    // is not rewritten.
    if (const auto position = findDataID(dataID); position >= 0)
    {
        // A failed copy keeps the stored file that was there.
        store(bytes, getPresetFilePath(position));
        // Returns true whether or not the copy succeeded.
        return true;
    }

    // A new ID is appended only after its file is stored, so this path adds no entry for a file it
    // failed to write.
    const auto storedName = getStoredFileName(dataID);
    if (!store(bytes, base::ChildFile::of(getPresetFolder(), storedName)))
        return false;
    entries.push_back({dataID, storedName});
    saveIndex();
    return true;
}

bool PresetFileManager::installPresetData(const void* data, size_t size)
{
    // Every start installs the same factory preset: a stored copy of the very bytes is left alone.
    if (holdsCopyOf(data, size))
        return true;
    // A folder of our own: a fixed name directly in the shared temporary folder
    // could be taken over by another user's link.
    const auto temporaryRoot = juce::File::getSpecialLocation(juce::File::tempDirectory);
    // mkdtemp replaces the six X characters inside the buffer itself and creates the folder, so
    // pattern then holds the new folder's path.
    auto pattern =
        (juce::File::addTrailingSeparator(temporaryRoot.getFullPathName()) + "selvarine-preset-XXXXXX")
            .toStdString();
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    const juce::File folder(juce::String::fromUTF8(pattern.c_str()));
    const auto file = folder.getChildFile(temporaryFileName);
    const juce::MemoryBlock bytes(data, size);
    // The temporary folder is removed whether the import succeeded or not.
    const auto imported = file.replaceWithData(data, size) && importPrivateCopy(file, bytes);
    folder.deleteRecursively();
    return imported;
}

bool PresetFileManager::holdsCopyOf(const void* data, size_t size) const
{
    for (int position = 0; position < getNumPresets(); ++position)
    {
        const auto stored = getPresetFilePath(position);
        juce::MemoryBlock bytes;
        // Sizes are compared first, so only stored files of the same length are loaded and
        // compared byte for byte.
        if (stored.getSize() == static_cast<juce::int64>(size) && stored.loadFileAsData(bytes) &&
            bytes.matches(data, size))
            return true;
    }
    return false;
}

bool PresetFileManager::store(const juce::MemoryBlock& bytes, const juce::File& target)
{
    // The default File, which getPresetFilePath gives for an unusable name, is refused before any
    // write.
    return target != juce::File() && base::FileReplacer::replace(target, bytes) == base::WriteErrorNoError;
}

bool PresetFileManager::deleteSelectedPresets()
{
    // Nothing happens with an empty selection, or when position 0, the first preset, is among
    // those selected.
    if (selection.empty() || isPresetSelected(0))
        return false;
    auto positions = selection;
    // Erasing from the highest position down keeps the lower positions still valid. With {1, 3},
    // entry 3 goes first, then 1. Only index entries are removed; the stored files stay in the
    // folder.
    std::sort(positions.rbegin(), positions.rend());
    // Positions past the end are skipped; setPresetSelected does not bound them from above.
    for (const auto position : positions)
        if (position < getNumPresets())
            entries.erase(entries.begin() + position);
    saveIndex();
    // The remaining positions refer to the old order, so the whole selection is dropped.
    selection.clear();
    return true;
}

void PresetFileManager::setPresetSelected(int position, bool selected)
{
    const auto found = std::find(selection.begin(), selection.end(), position);
    // Adds no duplicates and no negative positions. Deselecting a position that was not selected
    // does nothing.
    if (selected && found == selection.end() && position >= 0)
        selection.push_back(position);
    else if (!selected && found != selection.end())
        selection.erase(found);
}

bool PresetFileManager::isPresetSelected(int position) const
{
    return std::find(selection.begin(), selection.end(), position) != selection.end();
}

juce::String PresetFileManager::getDataID(int position) const
{
    // An out-of-range position gives an empty string, as getPresetFileName does for the file name.
    return juce::isPositiveAndBelow(position, getNumPresets()) ? entries[static_cast<size_t>(position)].dataID
                                                               : juce::String();
}

juce::String PresetFileManager::getPresetFileName(int position) const
{
    return juce::isPositiveAndBelow(position, getNumPresets()) ? entries[static_cast<size_t>(position)].file
                                                               : juce::String();
}

juce::File PresetFileManager::getPresetFilePath(int position) const
{
    const auto name = getPresetFileName(position);
    // An unusable or empty name gives the default File, which store refuses.
    return isUsableFileName(name) ? base::ChildFile::of(getPresetFolder(), name) : juce::File();
}

int PresetFileManager::findDataID(const juce::String& dataID) const
{
    // Linear search that returns the first matching position, or -1 when none matches.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].dataID == dataID)
            return static_cast<int>(i);
    return -1;
}

bool PresetFileManager::containsDataID(const juce::String& dataID) const
{
    return findDataID(dataID) >= 0;
}

int PresetFileManager::reloadPresets() const
{
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    auto* current = data::CurrentProgramData::getInstance();
    // The data ID is taken only while a preset program is current and its number is within the
    // library. Otherwise it is empty and no preset is followed.
    const auto currentDataID =
        current->getMode() == data::CurrentProgramData::presetProgram &&
                current->getPresetNumber() < presets.getNumPresets()
            ? presets.getPreset(current->getPresetNumber()).getPresetInformation().getDataID()
            : juce::String();
    // A copy of the playing program, compared after the reload to decide whether to send it again.
    const auto playing = current->getProgram();
    presets.clearPresets();
    int firstError = ReadErrorNoError;
    int currentPosition = -1;
    for (int position = 0; position < getNumPresets(); ++position)
    {
        auto preset = std::make_unique<data::PresetData>();
        if (const auto result = PresetFileReader(preset.get()).read(getPresetFilePath(position));
            result != ReadErrorNoError)
        {
            // Reported once by the caller; the presets after it still load.
            if (firstError == ReadErrorNoError)
                firstError = result;
            // An unreadable file gets a placeholder named by its data ID and marked unreadable, so
            // library positions still match index positions.
            preset = std::make_unique<data::PresetData>();
            preset->getPresetInformation().setDataID(getDataID(position));
            preset->getPresetInformation().setName(getDataID(position));
            preset->setUnreadable(true);
        }
        // The first preset carrying the remembered data ID becomes the current position.
        if (currentPosition < 0 && currentDataID.isNotEmpty() &&
            preset->getPresetInformation().getDataID() == currentDataID)
            currentPosition = position;
        presets.addPreset(*preset);
    }
    data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    // The current preset program follows its preset to its new place; the synthesizer gets it
    // again only when the program itself changed, and nothing when its preset went.
    if (currentDataID.isEmpty())
    {
        current->update();
    }
    else if (currentPosition < 0)
    {
        // The remembered preset is no longer in the library, so the current program is cleared.
        current->clear();
    }
    else
    {
        // A current preset at position 5 whose data ID is now found at 3 moves to 3. update
        // follows only if the bytes there differ from those that were playing.
        current->movePreset(currentPosition);
        if (!playing.hasSameBytes(current->getProgram()))
            current->update();
    }
    // ReadErrorNoError when every file was read; otherwise the code of the first failure.
    return firstError;
}

} // namespace file
