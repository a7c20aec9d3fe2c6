#pragma once

#include "data/FavoriteData.h"
#include "data/PresetInformation.h"
#include "data/ProgramData.h"
#include "data/TuneOctData.h"
#include "data/TuneScaleData.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <vector>

namespace x58147_file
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
        x58147_data::FavoriteData favorites;
    };

    class PresetInformationFileInformation
    {
    public:
        virtual ~PresetInformationFileInformation() = default;
        juce::String file;
        x58147_data::PresetInformation information;
    };

    class ProgramFileInformation
    {
    public:
        virtual ~ProgramFileInformation() = default;
        juce::String information, binary;
        x58147_data::ProgramData program;
    };

    class TuneScaleFileInformation
    {
    public:
        virtual ~TuneScaleFileInformation() = default;
        juce::String information, binary;
        x58147_data::TuneScaleData tuning;
    };

    class TuneOctFileInformation
    {
    public:
        virtual ~TuneOctFileInformation() = default;
        juce::String information, binary;
        x58147_data::TuneOctData tuning;
    };

    explicit ZipLibraryFileReader(const juce::File& path);
    virtual ~ZipLibraryFileReader() = default;

    // A read error code; the lists are complete only on success.
    int readAll();

    std::vector<FavoriteFileInformation> favorites;
    std::vector<PresetInformationFileInformation> presetInformation;
    std::vector<ProgramFileInformation> programs;
    std::vector<TuneScaleFileInformation> tuneScales;
    std::vector<TuneOctFileInformation> tuneOcts;

private:
    void readContents(const juce::XmlElement& contents, bool withFavorites);
    int readRecords();
    int readFavorite(FavoriteFileInformation& entry);
    int readPresetInformation(PresetInformationFileInformation& entry);
    int readProgram(ProgramFileInformation& entry);
    template <typename Entry, typename Reader>
    int readTuning(Entry& entry, int missing, int badBinary, int badInformation, Reader&& readInformation);

    file::MemoryBasedZipUncompressor zip;
};

} // namespace x58147_file
