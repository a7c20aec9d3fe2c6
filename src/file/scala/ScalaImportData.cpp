#include "file/scala/ScalaImportData.h"

#include "base/RegularFileReader.h"
#include "file/FileErrorCodes.h"

namespace file
{

namespace
{

// Reads at most one byte more than a text may hold, so that a huge file is not read whole,
// and a FIFO or device is not opened at all, as it might never end or never start.
// ReadErrorOpenFile, `tooLarge` or ReadErrorNoError.
int readText(const juce::File& file, juce::MemoryBlock& text, int tooLarge)
{
    bool large = false;
    if (base::RegularFileReader::readAll(file, ScalaImportData::maximumFileSize, text, large) !=
        base::RegularFileReader::Status::ok)
        return ReadErrorOpenFile;
    return large ? tooLarge : ReadErrorNoError;
}

} // namespace

int ScalaImportData::importScale(const juce::File& file)
{
    juce::MemoryBlock text;
    if (const auto result = readText(file, text, ReadErrorFailedToImportScalaData);
        result != ReadErrorNoError)
        return result;
    auto parsed = ScalaScale::parse(text);
    if (!parsed)
        return ReadErrorFailedToImportScalaData;
    scale = std::move(*parsed);
    if (keyboardMap.isInEffect() && keyboardMap.getFormalOctaveDegree() != scale.getNoteCount())
        keyboardMap.reset();
    return ReadErrorNoError;
}

int ScalaImportData::importKeyboardMap(const juce::File& file)
{
    juce::MemoryBlock text;
    if (const auto result = readText(file, text, ReadErrorFailedToImportMapData); result != ReadErrorNoError)
    {
        if (result == ReadErrorFailedToImportMapData)
            keyboardMap.reset();
        return result;
    }
    if (!keyboardMap.parse(text, file.getFileName()))
        return ReadErrorFailedToImportMapData;
    return ReadErrorNoError;
}

void ScalaImportData::resetKeyboardMap()
{
    keyboardMap.reset();
}

std::optional<std::vector<ScalaTuningCalculator::NoteEntry>> ScalaImportData::calculate(bool octave) const
{
    const bool mapFits =
        keyboardMap.isInEffect() && keyboardMap.getFormalOctaveDegree() == scale.getNoteCount();
    return ScalaTuningCalculator::calculate(scale, mapFits ? &keyboardMap : nullptr, octave);
}

} // namespace file
