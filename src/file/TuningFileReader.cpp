/*
 * One reader body serves both tuning kinds. For each type, a trait picks which record list of the
 * zip reader to take and which error code reports that list as empty. read runs the full zip read
 * and then copies the first record of that list into the target.
 */
#include "file/TuningFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace file
{

namespace
{

template <typename Tuning> struct TuningRecords;

template <> struct TuningRecords<data::ScaleTuningData>
{
    // This is a pointer to member; read applies it to its reader object.
    static constexpr auto list = &ZipLibraryFileReader::scaleTunings;
    static constexpr int missing = ReadErrorScaleTuningDataMissing;
};

template <> struct TuningRecords<data::OctaveTuningData>
{
    static constexpr auto list = &ZipLibraryFileReader::octaveTunings;
    static constexpr int missing = ReadErrorOctaveTuningDataMissing;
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

// These explicit instantiations match the extern declarations in the header, so any other type has
// no definition to link.
template class TuningFileReader<data::ScaleTuningData>;
template class TuningFileReader<data::OctaveTuningData>;

} // namespace file
