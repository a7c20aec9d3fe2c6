#include "file/PresetFileManager.h"

#include "base/ApplicationFolder.h"
#include "base/ChildFile.h"
#include "base/XmlChildText.h"
#include "base/XmlText.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/FileReplacer.h"
#include "file/PresetFileReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace x58147_file
{

namespace
{
constexpr const char* indexRootName = "selvarine_PresetInformation";
constexpr const char* entryName = "Preset";
constexpr const char* dataIDName = "DataID";
constexpr const char* fileName = "File";
} // namespace

PresetFileManager::PresetFileManager()
{
    loadIndex();
}

juce::File PresetFileManager::getPresetFolder() const
{
    const auto folder = x58147_application::ApplicationFolder::get().getChildFile(folderName);
    if (!folder.isDirectory())
        folder.createDirectory();
    return folder;
}

void PresetFileManager::loadIndex()
{
    entries.clear();
    juce::MemoryBlock bytes;
    if (!getPresetFolder().getChildFile(indexFileName).loadFileAsData(bytes))
        return;
    const auto root = file::XmlText::parse(bytes);
    if (root == nullptr || !root->hasTagName(indexRootName))
        return;
    for (const auto* preset : root->getChildWithTagNameIterator(entryName))
    {
        Entry entry;
        file::XmlChildText::read(*preset, dataIDName, [&](const juce::String& text) { entry.dataID = text; });
        file::XmlChildText::read(*preset, fileName, [&](const juce::String& text) { entry.file = text; });
        entries.push_back(entry);
    }
}

int PresetFileManager::saveIndex() const
{
    juce::XmlElement root(indexRootName);
    for (const auto& entry : entries)
    {
        auto* preset = root.createNewChildElement(entryName);
        file::XmlChildText::add(*preset, dataIDName, entry.dataID);
        file::XmlChildText::add(*preset, fileName, entry.file);
    }
    return file::FileReplacer::replace(getPresetFolder().getChildFile(indexFileName),
                                       file::XmlText::toBytes(root));
}

bool PresetFileManager::isUsableFileName(const juce::String& name)
{
    const auto bytes = name.getNumBytesAsUTF8();
    // A juce::String ends at a zero character, so the text read from a file
    // cannot carry one into the name.
    return bytes > 0 && bytes <= static_cast<size_t>(maximumDataIDBytes) && !name.containsChar('/') &&
           name != "." && name != "..";
}

bool PresetFileManager::importPresetFile(const juce::File& path)
{
    auto preset = std::make_unique<x58147_data::PresetData>();
    if (PresetFileReader(preset.get()).read(path) != ReadErrorNoError)
        return false;
    const auto dataID = preset->getPresetInformation().getDataID();
    if (!isUsableFileName(dataID))
        return false;

    if (const auto position = findDataID(dataID); position >= 0)
    {
        // A failed copy keeps the stored file that was there.
        copyFile(path, getPresetFilePath(position));
        return true;
    }

    const auto storedName = dataID + storedFileExtension;
    if (!copyFile(path, file::ChildFile::of(getPresetFolder(), storedName)))
        return false;
    entries.push_back({dataID, storedName});
    saveIndex();
    return true;
}

bool PresetFileManager::installPresetData(const void* data, size_t size)
{
    // A folder of our own: a fixed name directly in the shared temporary folder
    // could be taken over by another user's link.
    const auto temporaryRoot = juce::File::getSpecialLocation(juce::File::tempDirectory);
    auto pattern =
        (juce::File::addTrailingSeparator(temporaryRoot.getFullPathName()) + "selvarine-preset-XXXXXX")
            .toStdString();
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    const juce::File folder(juce::String::fromUTF8(pattern.c_str()));
    const auto file = folder.getChildFile(temporaryFileName);
    const auto imported = file.replaceWithData(data, size) && importPresetFile(file);
    folder.deleteRecursively();
    return imported;
}

bool PresetFileManager::copyFile(const juce::File& source, const juce::File& target)
{
    juce::MemoryBlock bytes;
    return target != juce::File() && source.loadFileAsData(bytes) &&
           file::FileReplacer::replace(target, bytes) == WriteErrorNoError;
}

bool PresetFileManager::deleteSelectedPresets()
{
    if (selection.empty() || isPresetSelected(0))
        return false;
    auto positions = selection;
    std::sort(positions.rbegin(), positions.rend());
    for (const auto position : positions)
        if (position < getNumPresets())
            entries.erase(entries.begin() + position);
    saveIndex();
    selection.clear();
    return true;
}

void PresetFileManager::setPresetSelected(int position, bool selected)
{
    const auto found = std::find(selection.begin(), selection.end(), position);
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
    return isUsableFileName(name) ? file::ChildFile::of(getPresetFolder(), name) : juce::File();
}

int PresetFileManager::findDataID(const juce::String& dataID) const
{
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
    auto& presets = x58147_data::DataCenter::getInstance()->getPresetLibrary();
    auto* current = x58147_data::CurrentProgramData::getInstance();
    const auto currentDataID =
        current->getMode() == x58147_data::CurrentProgramData::presetProgram &&
                current->getPresetNumber() < presets.getNumPresets()
            ? presets.getPreset(current->getPresetNumber()).getPresetInformation().getDataID()
            : juce::String();
    const auto playing = current->getProgram();
    presets.clearPresets();
    int firstError = ReadErrorNoError;
    int currentPosition = -1;
    for (int position = 0; position < getNumPresets(); ++position)
    {
        auto preset = std::make_unique<x58147_data::PresetData>();
        if (const auto result = PresetFileReader(preset.get()).read(getPresetFilePath(position));
            result != ReadErrorNoError)
        {
            // Reported once by the caller; the presets after it still load.
            if (firstError == ReadErrorNoError)
                firstError = result;
            preset = std::make_unique<x58147_data::PresetData>();
            preset->getPresetInformation().setDataID(getDataID(position));
            preset->getPresetInformation().setName(getDataID(position));
            preset->setUnreadable(true);
        }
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
        current->clear();
    }
    else
    {
        current->movePreset(currentPosition);
        if (std::memcmp(playing.getBytes(), current->getProgram().getBytes(),
                        x58147_data::ProgramData::size) != 0)
            current->update();
    }
    return firstError;
}

} // namespace x58147_file
