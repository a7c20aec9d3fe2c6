/*
 * Reads a data file and copies the first scale tuning record into the target; reader errors pass
 * through unchanged.
 */
#include "file/TuneScaleFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace x58147_file
{

TuneScaleFileReader::TuneScaleFileReader(x58147_data::TuneScaleData* tuning) : target(tuning) {}

int TuneScaleFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;
    // A file with no scale tuning records gives its own missing-data code and leaves the target
    // unchanged.
    if (reader.tuneScales.empty())
        return ReadErrorTuneScaleDataMissing;
    // Assignment takes the bytes only; the target keeps its information.
    *target = reader.tuneScales.front().tuning;
    return ReadErrorNoError;
}

} // namespace x58147_file
