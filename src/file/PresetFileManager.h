#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <vector>

namespace file
{

// The preset folder ("Preset Data" in the application folder): one stored copy
// of every imported preset file, named after its DataID, and the index
// "PresetFileInformation.xml" that lists them in the order of their first import.
class PresetFileManager : public base::Singleton<PresetFileManager>, public juce::DeletedAtShutdown
{
public:
    static constexpr const char* folderName = "Preset Data";
    static constexpr const char* indexFileName = "PresetFileInformation.xml";
    static constexpr const char* storedFileExtension = ".islvrpreset";
    static constexpr const char* temporaryFileName = "TempPresetData.slvrpreset";
    // The longest file name the usual Linux file systems take (255 bytes), less the
    // 8 that the safe replace's temporary name adds.
    static constexpr int maximumStoredNameBytes = 247;

    // Loads the index; a missing or unreadable index file gives an empty one.
    PresetFileManager();

    // Created when missing.
    juce::File getPresetFolder() const;

    // Stores a copy of a preset file and lists it: a listed DataID keeps its
    // position and gets the new copy, a new one is appended. False when the file
    // cannot be read, its DataID cannot name a file in the folder, or a new
    // entry's copy cannot be written. The file is read once, into memory.
    bool importPresetFile(const juce::File& path);
    // Imports preset file bytes through a private folder in the system's temporary folder;
    // writes nothing when a listed preset's stored file holds these very bytes.
    bool installPresetData(const void* data, size_t size);

    // Removes the selected entries (their stored files stay) and clears the
    // selection. False, removing nothing, when the selection is empty or holds
    // the factory preset at position 0.
    bool deleteSelectedPresets();
    void setPresetSelected(int position, bool selected);
    void clearPresetSelection() { selection.clear(); }
    bool isPresetSelected(int position) const;

    int getNumPresets() const { return static_cast<int>(entries.size()); }
    juce::String getDataID(int position) const;
    juce::String getPresetFileName(int position) const;
    // The stored file; a nonexistent file for a position or name that names none in the folder.
    juce::File getPresetFilePath(int position) const;
    bool containsDataID(const juce::String& dataID) const;

    // Rebuilds the data center's preset list from the index, then broadcasts the
    // change and refreshes the current program, which follows its preset to its new
    // place. A file that cannot be read keeps its place as an unreadable preset; the
    // first such file's read error code is returned.
    int reloadPresets() const;

    // A write error code.
    int saveIndex() const;

    // A stored file's name must name exactly one file in the folder. The same rule
    // holds at import, when the index is read and when a preset file is made.
    static bool isUsableFileName(const juce::String& name);
    // The stored file name of a DataID; whether a DataID can be imported.
    static juce::String getStoredFileName(const juce::String& dataID);
    static bool isUsableDataID(const juce::String& dataID);

private:
    struct Entry
    {
        juce::String dataID;
        juce::String file;
    };

    void loadIndex();
    int findDataID(const juce::String& dataID) const;
    // True when a listed preset's stored file holds exactly these bytes.
    bool holdsCopyOf(const void* data, size_t size) const;
    juce::File getStoredFile(const juce::String& name) const;
    // Imports a copy no one else can change, holding the given bytes.
    bool importPrivateCopy(const juce::File& copy, const juce::MemoryBlock& bytes);
    static bool store(const juce::MemoryBlock& bytes, const juce::File& target);

    std::vector<Entry> entries;
    std::vector<int> selection;

    JUCE_DECLARE_NON_COPYABLE(PresetFileManager)
};

} // namespace file
