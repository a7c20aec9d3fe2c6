#include "file/TuneOctFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace x58147_file
{

TuneOctFileReader::TuneOctFileReader(x58147_data::TuneOctData* tuning) : target(tuning) {}

int TuneOctFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;
    if (reader.tuneOcts.empty())
        return ReadErrorTuneOctDataMissing;
    // Assignment takes the bytes only; the target keeps its information.
    *target = reader.tuneOcts.front().tuning;
    return ReadErrorNoError;
}

} // namespace x58147_file
