#include "application/FileAccessProcessor.h"

#include "application/RecentLibraries.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetData.h"
#include "editing/ApplicationUndoManager.h"
#include "editing/DataEditStatus.h"
#include "editing/LastSavedFileStatus.h"
#include "editing/SetProgramDataAction.h"
#include "editing/SetTuneOctDataAction.h"
#include "editing/SetTuneScaleDataAction.h"
#include "file/FileErrorCodes.h"
#include "file/LibraryFileReader.h"
#include "file/LibraryFileWriter.h"
#include "file/PresetFileManager.h"
#include "file/PresetFileWriter.h"
#include "file/ProgramFileReader.h"
#include "file/ProgramFileWriter.h"
#include "file/TuneOctFileReader.h"
#include "file/TuneOctFileWriter.h"
#include "file/TuneScaleFileReader.h"
#include "file/TuneScaleFileWriter.h"
#include "file/voicing/VoicingEditorLibraryDataImporter.h"

#include <memory>

namespace x58147_application
{

using namespace x58147_file;

namespace
{
x58147_data::LibraryData& library()
{
    return x58147_data::DataCenter::getInstance()->getLibraryData();
}

// Performs one action as its own named undo step.
void performUndoStep(const juce::String& name, juce::UndoableAction* action)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(name);
    undoManager->perform(action);
}
} // namespace

void FileAccessProcessor::replaceLibrary(const x58147_data::LibraryData& newLibrary, const juce::String& path)
{
    library() = newLibrary;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    x58147_data::CurrentProgramData::getInstance()->update();
    application::LastSavedFileStatus::getInstance()->setPath(path);
    application::DataEditStatus::getInstance()->markSaved();
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
}

int FileAccessProcessor::loadLibrary(const juce::File& path) const
{
    auto loaded = std::make_unique<x58147_data::LibraryData>();
    if (const auto result = LibraryFileReader(loaded.get()).read(path); result != ReadErrorNoError)
        return result;
    replaceLibrary(*loaded, path.getFullPathName());
    RecentLibraries::add(path);
    return ReadErrorNoError;
}

int FileAccessProcessor::storeLibrary(const juce::File& path) const
{
    const auto result = LibraryFileWriter(&library()).write(path);
    if (result == WriteErrorNoError)
    {
        application::LastSavedFileStatus::getInstance()->setPath(path.getFullPathName());
        application::DataEditStatus::getInstance()->markSaved();
        RecentLibraries::add(path);
    }
    return result;
}

void FileAccessProcessor::newLibrary() const
{
    replaceLibrary(*std::make_unique<x58147_data::LibraryData>(), {});
}

int FileAccessProcessor::importVoicingEditorLibrary(const juce::File& path) const
{
    auto imported = std::make_unique<x58147_data::LibraryData>();
    if (const auto result = VoicingEditorLibraryDataImporter(imported.get()).read(path);
        result != ReadErrorNoError)
        return result;
    replaceLibrary(*imported, {});
    return ReadErrorNoError;
}

int FileAccessProcessor::loadProgram(const juce::File& path, int index) const
{
    x58147_data::ProgramData program;
    if (const auto result = ProgramFileReader(&program).read(path); result != ReadErrorNoError)
        return result;
    performUndoStep("LoadProgram", new x58147_action::SetProgramDataAction(index, program));
    return ReadErrorNoError;
}

int FileAccessProcessor::storeProgram(const juce::File& path, int index) const
{
    return ProgramFileWriter(&library().getProgram(index)).write(path);
}

int FileAccessProcessor::loadTuneOct(const juce::File& path, int slot) const
{
    x58147_data::TuneOctData tuning;
    if (const auto result = TuneOctFileReader(&tuning).read(path); result != ReadErrorNoError)
        return result;
    performUndoStep("LoadTuneOct", new x58147_action::SetTuneOctDataAction(slot, tuning));
    return ReadErrorNoError;
}

int FileAccessProcessor::loadTuneScale(const juce::File& path, int slot) const
{
    x58147_data::TuneScaleData tuning;
    if (const auto result = TuneScaleFileReader(&tuning).read(path); result != ReadErrorNoError)
        return result;
    performUndoStep("LoadTuneScale", new x58147_action::SetTuneScaleDataAction(slot, tuning));
    return ReadErrorNoError;
}

int FileAccessProcessor::storeTuneOct(const juce::File& path, int slot) const
{
    return TuneOctFileWriter(&library().getTuneOct(slot)).write(path);
}

int FileAccessProcessor::storeTuneScale(const juce::File& path, int slot) const
{
    return TuneScaleFileWriter(&library().getTuneScale(slot)).write(path);
}

int FileAccessProcessor::importPresetFile(const juce::File& path) const
{
    if (!PresetFileManager::getInstance()->importPresetFile(path))
        return ReadErrorFailedToImportPresetData;
    return reloadPresets();
}

int FileAccessProcessor::reloadPresets() const
{
    return PresetFileManager::getInstance()->reloadPresets();
}

int FileAccessProcessor::makePresetFile(const juce::File& path,
                                        const x58147_data::PresetInformation& information) const
{
    auto preset = std::make_unique<x58147_data::PresetData>();
    auto& presetInformation = preset->getPresetInformation();
    presetInformation = information;
    presetInformation.setPrefix({});
    for (int i = 0; i < x58147_data::PresetData::numPrograms; ++i)
    {
        auto program = library().getProgram(i);
        auto programInformation = program.getInformation();
        programInformation.setProgrammer({});
        programInformation.setComment({});
        program.setInformation(programInformation);
        preset->getProgram(i) = program;
    }
    return PresetFileWriter(preset.get()).write(path);
}

} // namespace x58147_application
