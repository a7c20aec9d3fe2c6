/*
 * Fills a preset from a library file: all records are read first, then the target is reset and
 * takes the first preset information and the leading programs.
 */
#include "file/PresetFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/ZipLibraryFileReader.h"

namespace file
{

PresetFileReader::PresetFileReader(data::PresetData* preset) : target(preset) {}

int PresetFileReader::read(const juce::File& path)
{
    ZipLibraryFileReader reader(path);
    if (const auto result = reader.readAll(); result != ReadErrorNoError)
        return result;

    *target = data::PresetData();
    // The target is already reset here, so this failure leaves it a default preset.
    if (reader.presetInformation.empty())
        return ReadErrorPresetInformationMissing;
    target->getPresetInformation() = reader.presetInformation.front().information;
    // Programs beyond the target's count are dropped, and programs the file lacks keep their
    // defaults.
    const auto numPrograms = juce::jmin(reader.programs.size(), static_cast<size_t>(target->numPrograms));
    for (size_t i = 0; i < numPrograms; ++i)
        target->getProgram(static_cast<int>(i)) = reader.programs[i].program;
    return ReadErrorNoError;
}

} // namespace file
