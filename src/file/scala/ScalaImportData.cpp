#include "file/scala/ScalaImportData.h"

#include "data/CurrentTuneOctData.h"
#include "data/CurrentTuneScaleData.h"
#include "data/TuningEditStatus.h"
#include "editing/ApplicationUndoManager.h"
#include "file/FileErrorCodes.h"

namespace x58147_file
{

namespace
{

// The notes go into the edit buffer before the edit action captures it,
// so that redoing the import brings the imported tuning back.
template <typename Current>
void commitEntries(Current& current, const std::vector<ScalaTuningCalculator::NoteEntry>& entries)
{
    // Made when missing: the undo manager installs the committer that makes the store one undo step.
    application::ApplicationUndoManager::getInstance();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const int n = static_cast<int>(i);
        current.setNote(n, entries[i][0]);
        current.setCentH(n, entries[i][1]);
        current.setCentL(n, entries[i][2]);
    }
    current.commitEditBuffer();
    current.update();
}

// Reads at most one byte more than a text may hold, so that neither a huge file nor an
// endless device is read whole. ReadErrorOpenFile, `tooLarge` or ReadErrorNoError.
int readText(const juce::File& file, juce::MemoryBlock& text, int tooLarge)
{
    if (!file.existsAsFile())
        return ReadErrorOpenFile;
    juce::FileInputStream in(file);
    if (!in.openedOk())
        return ReadErrorOpenFile;
    const auto limit = ScalaImportData::maximumFileSize;
    return in.readIntoMemoryBlock(text, static_cast<juce::int64>(limit) + 1) > limit ? tooLarge
                                                                                     : ReadErrorNoError;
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

int ScalaImportData::applyImportedScale()
{
    auto* status = x58147_data::TuningEditStatus::getInstance();
    const bool octave = !status->isUserScaleSelected();
    const auto entries = calculate(octave);
    if (!entries)
        return 1;

    if (octave)
        commitEntries(*x58147_data::CurrentTuneOctData::getInstance(), *entries);
    else
        commitEntries(*x58147_data::CurrentTuneScaleData::getInstance(), *entries);
    return 0;
}

} // namespace x58147_file
