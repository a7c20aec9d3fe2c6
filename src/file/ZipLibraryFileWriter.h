#pragma once

#include "data/FavoriteData.h"
#include "data/OctaveTuningData.h"
#include "data/PresetInformation.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"
#include "file/zip/MemoryBasedZipBuilder.h"

#include <vector>

namespace file
{

// Adds records to an archive as members and finishes it with the directory document.
class ZipLibraryFileWriter
{
public:
    class FileInformation
    {
    public:
        explicit FileInformation(const juce::String& name) : file(name) {}
        virtual ~FileInformation() = default;
        juce::String file; // member name, or base name of a program or tuning
    };

    ZipLibraryFileWriter() = default;
    virtual ~ZipLibraryFileWriter() = default;

    void addFavoriteData(const data::FavoriteData& favorites);
    void addPresetInformation(const data::PresetInformation& information);
    void addProgramData(const data::ProgramData& program);
    void addScaleTuningData(const data::ScaleTuningData& tuning);
    void addOctaveTuningData(const data::OctaveTuningData& tuning);

    // Write error codes. Library, program and preset files list favorites; tuning files do not.
    int writeLibraryFile(const juce::File& path);
    int writeTuningFile(const juce::File& path);

    // The directory document ("FileInformation.xml") of what was added so far.
    std::unique_ptr<juce::XmlElement> createDirectory(bool withFavorites) const;

private:
    void addRecord(const char* prefix, std::vector<FileInformation>& list, const char* extension,
                   const void* bytes, size_t size, const juce::XmlElement& information);
    void addXml(const juce::String& name, const juce::XmlElement& element);
    int write(const juce::File& path, bool withFavorites);

    MemoryBasedZipBuilder builder;
    std::vector<FileInformation> favorites, presetInformation, programs, scaleTunings, octaveTunings;
};

} // namespace file
