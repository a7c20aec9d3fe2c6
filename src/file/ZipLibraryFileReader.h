#pragma once

#include "data/FavoriteData.h"
#include "data/OctaveTuningData.h"
#include "data/PresetInformation.h"
#include "data/ProgramData.h"
#include "data/ScaleTuningData.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <map>
#include <memory>
#include <vector>

namespace file
{

// Unpacks a data file and reads every record its directory document lists.
class ZipLibraryFileReader
{
public:
    class FavoriteFileInformation
    {
    public:
        virtual ~FavoriteFileInformation() = default;
        juce::String file;
        data::FavoriteData favorites;
    };

    class PresetInformationFileInformation
    {
    public:
        virtual ~PresetInformationFileInformation() = default;
        juce::String file;
        data::PresetInformation information;
    };

    class ProgramFileInformation
    {
    public:
        virtual ~ProgramFileInformation() = default;
        juce::String information, binary;
        data::ProgramData program;
    };

    class ScaleTuningFileInformation
    {
    public:
        virtual ~ScaleTuningFileInformation() = default;
        juce::String information, binary;
        data::ScaleTuningData tuning;
    };

    class OctaveTuningFileInformation
    {
    public:
        virtual ~OctaveTuningFileInformation() = default;
        juce::String information, binary;
        data::OctaveTuningData tuning;
    };

    explicit ZipLibraryFileReader(const juce::File& path);
    virtual ~ZipLibraryFileReader() = default;

    // A read error code; the lists are complete only on success.
    int readAll();

    std::vector<FavoriteFileInformation> favorites;
    std::vector<PresetInformationFileInformation> presetInformation;
    std::vector<ProgramFileInformation> programs;
    std::vector<ScaleTuningFileInformation> scaleTunings;
    std::vector<OctaveTuningFileInformation> octaveTunings;

    // The most records of each kind a file can hold; a directory that lists more is refused.
    static constexpr size_t maximumFavorites = 1;
    static constexpr size_t maximumPresetInformation = 1;
    static constexpr size_t maximumPrograms = 200;
    static constexpr size_t maximumTunings = 6;

private:
    int readContents(const juce::XmlElement& contents, bool withFavorites);
    const juce::XmlElement* getDocument(const juce::String& member);
    // Null when the bytes do not parse, or when their tree would take the file's
    // documents together beyond what one document may hold.
    std::unique_ptr<juce::XmlElement> parse(const juce::MemoryBlock& bytes);
    int readRecords();
    int readFavorite(FavoriteFileInformation& entry);
    int readPresetInformation(PresetInformationFileInformation& entry);
    int readProgram(ProgramFileInformation& entry);
    template <typename Entry, typename Reader>
    int readTuning(Entry& entry, int missing, int badBinary, int badInformation, Reader&& readInformation);

    MemoryBasedZipUncompressor zip;
    // Each member is parsed once however often the directory names it; null when it does not parse.
    std::map<juce::String, std::unique_ptr<juce::XmlElement>> documents;
    int parsedNodes = 0;
};

} // namespace file
