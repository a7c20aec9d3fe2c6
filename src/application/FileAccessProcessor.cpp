/*
 * Implements the file operations over the data center's library. Each load reads into a fresh
 * object, returns the reader's code on failure, and only then records a history entry and applies
 * the result through LibraryEdits. Each store writes from the current library and records only on
 * success. History entries get the file's full path as their source before they are queued. Preset
 * imports go through the preset file manager and end by rebuilding the preset list.
 */
#include "application/FileAccessProcessor.h"

#include "application/RecentLibraries.h"
#include "data/DataCenter.h"
#include "data/PresetData.h"
#include "editing/LibraryEdits.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/OctaveTuningFileReader.h"
#include "file/OctaveTuningFileWriter.h"
#include "file/PresetFileManager.h"
#include "file/PresetFileReader.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileReader.h"
#include "file/ProgramFileWriter.h"
#include "file/ScaleTuningFileReader.h"
#include "file/ScaleTuningFileWriter.h"
#include "file/history/HistoryRecorder.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <memory>

namespace application
{

using namespace file;

namespace
{
data::LibraryData& library()
{
    return data::DataCenter::getInstance()->getLibraryData();
}

// Queues a file that was opened or saved for the history.
void record(file::HistoryEntry entry, const juce::File& path)
{
    // The entry is taken by value, so its source can be filled in here before it is moved into the
    // recorder.
    entry.source = path.getFullPathName();
    file::HistoryRecorder::getInstance()->record(std::move(entry));
}

using file::EntryKind;
using file::HistoryEntry;
} // namespace

int FileAccessProcessor::loadLibrary(const juce::File& path) const
{
    auto loaded = std::make_unique<data::LibraryData>();
    if (const auto result = LibraryFileReader(loaded.get()).read(path); result != ReadErrorNoError)
        return result;
    // History is recorded from the loaded copy before the library is replaced. RecentLibraries
    // changes only after a successful read.
    record(HistoryEntry::ofLibrary(EntryKind::open, *loaded), path);
    editing::LibraryEdits::replaceLibrary(*loaded, path.getFullPathName());
    RecentLibraries::add(path);
    return ReadErrorNoError;
}

int FileAccessProcessor::storeLibrary(const juce::File& path) const
{
    const auto result = LibraryFileWriter(&library()).write(path);
    // The history entry, the saved mark and the recent list change only when the write succeeded.
    // The writer's code is returned either way.
    if (result == base::WriteErrorNoError)
    {
        record(HistoryEntry::ofLibrary(EntryKind::save, library()), path);
        editing::LibraryEdits::markSaved(path.getFullPathName());
        RecentLibraries::add(path);
    }
    return result;
}

void FileAccessProcessor::newLibrary() const
{
    // The temporary library lives until the end of this full expression, and the empty path leaves
    // the library untitled.
    editing::LibraryEdits::replaceLibrary(*std::make_unique<data::LibraryData>(), {});
}

int FileAccessProcessor::importVoicingEditorLibrary(const juce::File& path) const
{
    auto imported = std::make_unique<data::LibraryData>();
    if (const auto result = VoicingEditorLibraryDataImporter(imported.get()).read(path);
        result != ReadErrorNoError)
        return result;
    record(HistoryEntry::ofLibrary(EntryKind::open, *imported), path);
    // With an empty path, unlike loadLibrary, the library stays untitled and RecentLibraries is
    // not touched.
    editing::LibraryEdits::replaceLibrary(*imported, {});
    return ReadErrorNoError;
}

int FileAccessProcessor::loadProgram(const juce::File& path, int index) const
{
    data::ProgramData program;
    if (const auto result = ProgramFileReader(&program).read(path); result != ReadErrorNoError)
        return result;
    record(HistoryEntry::ofProgram(EntryKind::open, program), path);
    // The index is passed on as given; the callers use the first selected program.
    editing::LibraryEdits::loadProgram(index, program);
    return ReadErrorNoError;
}

int FileAccessProcessor::storeProgram(const juce::File& path, int index) const
{
    // A reference into the library, written as it stands. It is recorded in the history only when
    // the write succeeded.
    const auto& program = library().getProgram(index);
    const auto result = ProgramFileWriter(&program).write(path);
    if (result == base::WriteErrorNoError)
        record(HistoryEntry::ofProgram(EntryKind::save, program), path);
    return result;
}

int FileAccessProcessor::loadOctaveTuning(const juce::File& path, int slot) const
{
    data::OctaveTuningData tuning;
    if (const auto result = OctaveTuningFileReader(&tuning).read(path); result != ReadErrorNoError)
        return result;
    // Unlike programs, loaded tunings get no history entry.
    editing::LibraryEdits::loadOctaveTuning(slot, tuning);
    return ReadErrorNoError;
}

int FileAccessProcessor::loadScaleTuning(const juce::File& path, int slot) const
{
    data::ScaleTuningData tuning;
    if (const auto result = ScaleTuningFileReader(&tuning).read(path); result != ReadErrorNoError)
        return result;
    editing::LibraryEdits::loadScaleTuning(slot, tuning);
    return ReadErrorNoError;
}

int FileAccessProcessor::storeOctaveTuning(const juce::File& path, int slot) const
{
    // Tuning stores return the writer's code directly; nothing is recorded or marked.
    return OctaveTuningFileWriter(&library().getOctaveTuning(slot)).write(path);
}

int FileAccessProcessor::storeScaleTuning(const juce::File& path, int slot) const
{
    return ScaleTuningFileWriter(&library().getScaleTuning(slot)).write(path);
}

int FileAccessProcessor::importPresetFile(const juce::File& path) const
{
    // A refused import returns at once and touches neither the history nor the list.
    if (!PresetFileManager::getInstance()->importPresetFile(path))
        return ReadErrorFailedToImportPresetData;
    // The imported file is read again only for its history entry. A failure of this read is
    // ignored and does not change the result.
    if (auto preset = std::make_unique<data::PresetData>();
        PresetFileReader(preset.get()).read(path) == ReadErrorNoError)
        record(HistoryEntry::ofPreset(EntryKind::open, *preset), path);
    // Once the import succeeded, the result is that of rebuilding the preset list.
    return reloadPresets();
}

int FileAccessProcessor::reloadPresets() const
{
    return PresetFileManager::getInstance()->reloadPresets();
}

int FileAccessProcessor::makePresetFile(const juce::File& path,
                                        const data::PresetInformation& information) const
{
    auto preset = std::make_unique<data::PresetData>();
    auto& presetInformation = preset->getPresetInformation();
    presetInformation = information;
    presetInformation.setPrefix({});
    for (int i = 0; i < data::PresetData::numPrograms; ++i)
    {
        // A copy of each library program, so clearing its Programmer and Comment texts leaves the
        // library unchanged.
        auto program = library().getProgram(i);
        auto programInformation = program.getInformation();
        programInformation.setProgrammer({});
        programInformation.setComment({});
        program.setInformation(programInformation);
        preset->getProgram(i) = program;
    }
    const auto result = PresetFileWriter(preset.get()).write(path);
    // The history entry describes the preset as written, with the cleared texts and empty prefix.
    if (result == base::WriteErrorNoError)
        record(HistoryEntry::ofPreset(EntryKind::save, *preset), path);
    return result;
}

} // namespace application
