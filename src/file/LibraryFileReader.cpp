/*
 * Loads a library file into the target library through ZipLibraryFileReader. The whole file is
 * read first, then favorites, programs and tuning bytes are copied slot by slot.
 */
#include "file/LibraryFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace file
{

LibraryFileReader::LibraryFileReader(data::LibraryData* library) : target(library) {}

int LibraryFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;

    // The target is reset only after readAll succeeds, so a file that fails to read leaves it
    // untouched. Slots the file lacks keep their initial values.
    target->initialize();
    // This check comes after the reset, so missing favorites return an error with the target
    // already initialized.
    if (reader.favorites.empty())
        return ReadErrorFavoriteDataMissing;
    target->getFavoriteData() = reader.favorites.front().favorites;

    // Extra members are dropped. If numPrograms is 200, a file with 210 programs fills slots 0 to
    // 199, and one with 150 leaves slots 150 to 199 initialized.
    const auto numPrograms = juce::jmin(reader.programs.size(), static_cast<size_t>(target->numPrograms));
    for (size_t i = 0; i < numPrograms; ++i)
        target->getProgram(static_cast<int>(i)) = reader.programs[i].program;
    // Tuning assignment copies the bytes only: the slots keep their own information.
    const auto numScales = juce::jmin(reader.scaleTunings.size(), static_cast<size_t>(target->numTunings));
    for (size_t i = 0; i < numScales; ++i)
        target->getScaleTuning(static_cast<int>(i)) = reader.scaleTunings[i].tuning;
    const auto numOctaves = juce::jmin(reader.octaveTunings.size(), static_cast<size_t>(target->numTunings));
    for (size_t i = 0; i < numOctaves; ++i)
        target->getOctaveTuning(static_cast<int>(i)) = reader.octaveTunings[i].tuning;
    return ReadErrorNoError;
}

} // namespace file
