#pragma once

#include "data/FavoriteData.h"
#include "data/PresetInformation.h"
#include "data/ProgramData.h"
#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "file/zip/MemoryBasedZipBuilder.h"

#include <vector>

namespace x58147_file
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

    void addFavoriteData(const x58147_data::FavoriteData& favorites);
    void addPresetInformation(const x58147_data::PresetInformation& information);
    void addProgramData(const x58147_data::ProgramData& program);
    void addTuneScaleData(const x58147_data::TuneScaleData& tuning);
    void addTuneOctData(const x58147_data::TuneOctData& tuning);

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

    file::MemoryBasedZipBuilder builder;
    std::vector<FileInformation> favorites, presetInformation, programs, tuneScales, tuneOcts;
};

} // namespace x58147_file
