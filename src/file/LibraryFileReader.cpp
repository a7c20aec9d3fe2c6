#include "file/LibraryFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace x58147_file
{

LibraryFileReader::LibraryFileReader(x58147_data::LibraryData* library) : target(library) {}

int LibraryFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;

    target->initialize();
    if (reader.favorites.empty())
        return ReadErrorFavoriteDataMissing;
    target->getFavoriteData() = reader.favorites.front().favorites;

    const auto numPrograms = juce::jmin(reader.programs.size(), static_cast<size_t>(target->numPrograms));
    for (size_t i = 0; i < numPrograms; ++i)
        target->getProgram(static_cast<int>(i)) = reader.programs[i].program;
    // Tuning assignment copies the bytes only: the slots keep their own information.
    const auto numScales = juce::jmin(reader.tuneScales.size(), static_cast<size_t>(target->numTunings));
    for (size_t i = 0; i < numScales; ++i)
        target->getTuneScale(static_cast<int>(i)) = reader.tuneScales[i].tuning;
    const auto numOcts = juce::jmin(reader.tuneOcts.size(), static_cast<size_t>(target->numTunings));
    for (size_t i = 0; i < numOcts; ++i)
        target->getTuneOct(static_cast<int>(i)) = reader.tuneOcts[i].tuning;
    return ReadErrorNoError;
}

} // namespace x58147_file
