#include "file/TuningFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace x58147_file
{

namespace
{

template <typename Tuning> struct TuningRecords;

template <> struct TuningRecords<x58147_data::TuneScaleData>
{
    static constexpr auto list = &ZipLibraryFileReader::tuneScales;
    static constexpr int missing = ReadErrorTuneScaleDataMissing;
};

template <> struct TuningRecords<x58147_data::TuneOctData>
{
    static constexpr auto list = &ZipLibraryFileReader::tuneOcts;
    static constexpr int missing = ReadErrorTuneOctDataMissing;
};

} // namespace

template <typename Tuning> TuningFileReader<Tuning>::TuningFileReader(Tuning* tuning) : target(tuning) {}

template <typename Tuning> int TuningFileReader<Tuning>::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;
    const auto& records = reader.*TuningRecords<Tuning>::list;
    if (records.empty())
        return TuningRecords<Tuning>::missing;
    // Assignment takes the bytes only; the target keeps its information.
    *target = records.front().tuning;
    return ReadErrorNoError;
}

template class TuningFileReader<x58147_data::TuneScaleData>;
template class TuningFileReader<x58147_data::TuneOctData>;

} // namespace x58147_file
