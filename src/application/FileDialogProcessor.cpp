/*
 * Carries out the file menu commands with dialogs. perform() maps each command id to a handler.
 * Handlers that replace the library ask about unsaved changes first; each then picks a file
 * through chooseFile or chooseFileToSave, hands it to FileAccessProcessor or a Scala reader or
 * writer, and shows an alert for any nonzero code. Choosers remember the last folder for each file
 * kind in the preferences. Tuning commands act on the tuning SelectedTuning::current() reports,
 * using pick() to choose the octave or scale variant of titles, patterns and functions.
 */
#include "application/FileDialogProcessor.h"

#include "application/FileAccessProcessor.h"
#include "application/FileDiscardChecker.h"
#include "application/ScalaDataImporter.h"
#include "base/PreferencesData.h"
#include "base/StringTable.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "data/SelectedTuning.h"
#include "editing/LastSavedFileStatus.h"
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "file/PresetFileManager.h"
#include "file/scala/OctaveScalaFileWriter.h"
#include "file/scala/ScalaImportData.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "ui/ApplicationCommandIds.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/FileChooserWindow.h"
#include "ui/dialogs/ModalDialogLauncher.h"

#include <type_traits>

namespace application
{

using namespace file;

namespace
{

// Each extension includes its dot; patternOf turns it into a chooser pattern such as "*.slvrlib".
const char* const libraryExtension = ".slvrlib";
const char* const programExtension = ".slvrprog";
const char* const octaveTuningExtension = ".slvrtuno";
const char* const scaleTuningExtension = ".slvrtuns";
const char* const presetExtension = ".slvrpreset";
const char* const voicingEditorExtension = ".slvre_all";

juce::String patternOf(const juce::String& extension)
{
    return "*" + extension;
}

std::optional<juce::File> chooseWithExtension(const juce::String& titleKey, const juce::String& extension)
{
    // A cancelled chooser gives no file. Otherwise the chosen file is passed through
    // FileExtensionChecker for this extension before it is used.
    const auto chosen = FileDialogProcessor::chooseFile(titleKey, patternOf(extension), false);
    if (!chosen.has_value())
        return std::nullopt;
    return file::FileExtensionChecker(extension).apply(*chosen);
}

enum class ReplaceAnswer
{
    replace,
    chooseAgain,
    cancel
};

ReplaceAnswer askToReplace(const juce::File& file)
{
    const auto* strings = base::StringTable::getInstance();
    ui::AlertDialogComponent question(
        ui::AlertDialogComponent::kindYesNoCancel,
        strings->getLocalizedText("FileOverwriteCheckMessage").replace("{file}", file.getFileName()));
    const auto answer =
        ui::ModalDialogLauncher::show(strings->getLocalizedText("FileOverwriteCheckTitle"), question);
    // The launcher's answer 1 means replace and 2 means choose again. Any other answer, including
    // a dialog closed without a button, cancels.
    if (answer == 1)
        return ReplaceAnswer::replace;
    return answer == 2 ? ReplaceAnswer::chooseAgain : ReplaceAnswer::cancel;
}

// Each kind of file, named by the chooser's first pattern, starts in the
// folder last used for it: "*.slvrlib" is kept as "LastFolderSlvrlib".
juce::String lastFolderKey(const juce::String& patterns)
{
    // Uses the text before the first ";" and after the last "." of that part. For example,
    // "*.slvrtuno;*.tvndtuno" gives "slvrtuno" and "LastFolderSlvrtuno", the same key the save
    // chooser's "*.slvrtuno" gives, so loading and saving one kind share a folder.
    const auto extension =
        patterns.upToFirstOccurrenceOf(";", false, false).fromLastOccurrenceOf(".", false, false);
    return "LastFolder" + extension.substring(0, 1).toUpperCase() + extension.substring(1);
}

using data::SelectedTuning;

// Picks the Scala writer type from the tuning type, so the one generic lambda in exportScala
// writes either kind.
template <typename Tune>
using ScalaFileWriterOf = std::conditional_t<std::is_same_v<Tune, data::OctaveTuningData>,
                                             OctaveScalaFileWriter, ScaleScalaFileWriter>;

void showAlert(const juce::String& message)
{
    ui::AlertDialogComponent alert(ui::AlertDialogComponent::kindOk, message);
    ui::ModalDialogLauncher::show(base::StringTable::text("CommonErrorDialogTitle"), alert);
}

// Writes the library to the file, showing a failure; true when written.
bool storeLibrary(const juce::File& file)
{
    // The write error is shown here, so callers only learn whether the library was written.
    if (const auto result = FileAccessProcessor().storeLibrary(file); result != base::WriteErrorNoError)
    {
        FileDialogProcessor::showWriteErrorAlert(result);
        return false;
    }
    return true;
}

} // namespace

std::optional<juce::File> FileDialogProcessor::chooseFile(const juce::String& titleKey,
                                                          const juce::String& patterns, bool save,
                                                          const juce::File& start)
{
    return chooseFileTitled(base::StringTable::text(titleKey), patterns, save, start);
}

std::optional<juce::File> FileDialogProcessor::chooseFileTitled(const juce::String& title,
                                                                const juce::String& patterns, bool save,
                                                                const juce::File& start)
{
    // The guard holds the modal-dialog flag for the whole choice. If another dialog already holds
    // it, no chooser opens and the result is the same as a cancel.
    const ui::ModalDialogState::ScopedGuard guard;
    if (!guard.ownsFlag())
        return std::nullopt;

    auto* preferences = base::PreferencesData::getInstance();
    const auto key = lastFolderKey(patterns);
    auto startAt = start;
    // A default File means no start was given. The remembered folder is used when it is an
    // absolute path to an existing directory; otherwise the home directory is used.
    if (startAt == juce::File())
    {
        const auto remembered = preferences->getText(key, {});
        startAt = juce::File::isAbsolutePath(remembered) && juce::File(remembered).isDirectory()
                      ? juce::File(remembered)
                      : juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    }
    const auto chosen = ui::FileChooserWindow::run(title, patterns, save, startAt);
    // Only a chosen file updates the remembered folder, which is set to its parent directory.
    if (chosen.has_value())
        preferences->setText(key, chosen->getParentDirectory().getFullPathName());
    return chosen;
}

std::optional<juce::File> FileDialogProcessor::chooseFileToSave(const juce::String& titleKey,
                                                                const juce::String& extension)
{
    return chooseFileToSaveTitled(base::StringTable::text(titleKey), extension);
}

std::optional<juce::File> FileDialogProcessor::chooseFileToSaveTitled(const juce::String& title,
                                                                      const juce::String& extension)
{
    // Empty on the first pass. After "choose again" it holds the file just turned down, so the
    // chooser reopens there.
    juce::File again;
    for (;;)
    {
        const auto chosen = chooseFileTitled(title, patternOf(extension), true, again);
        if (!chosen.has_value())
            return std::nullopt;
        // The question names the file that will be written, extension included.
        const auto target = file::FileExtensionChecker(extension).apply(*chosen);
        // A file that does not exist yet needs no question.
        if (!target.exists())
            return target;
        // The loop repeats until the user picks a new file, agrees to replace one, or cancels
        // either dialog.
        switch (askToReplace(target))
        {
        case ReplaceAnswer::replace:
            return target;
        case ReplaceAnswer::chooseAgain:
            again = target;
            continue;
        case ReplaceAnswer::cancel:
            return std::nullopt;
        }
    }
}

void FileDialogProcessor::showReadErrorAlert(int code)
{
    showAlert(getReadErrorMessage(code));
}

void FileDialogProcessor::showWriteErrorAlert(int code)
{
    showAlert(getWriteErrorMessage(code));
}

bool FileDialogProcessor::perform(int command) const
{
    using namespace ui;
    // Returns true for each file command id handled here and false for any other id.
    switch (command)
    {
    case fileNew:
        newLibrary();
        return true;
    case fileOpen:
        openLibrary();
        return true;
    case fileSave:
        saveLibrary();
        return true;
    case fileSaveAs:
        saveLibraryAs();
        return true;
    case fileLoadProgram:
        loadProgram();
        return true;
    case fileSaveProgram:
        saveProgram();
        return true;
    case fileLoadTuning:
        loadTuning();
        return true;
    case fileSaveTuning:
        saveTuning();
        return true;
    case fileImportTuning:
        importScala();
        return true;
    case fileImportTuningMap:
        importScalaMap();
        return true;
    case fileExportTuning:
        exportScala();
        return true;
    case fileImportPresetFile:
        importPresetFile();
        return true;
    case fileImportVoicingEditorFile:
        importVoicingEditorFile();
        return true;
    case optionDeletePresetFile:
        deleteSelectedPresets();
        return true;
    default:
        return false;
    }
}

void FileDialogProcessor::newLibrary() const
{
    // Any answer but goOn leaves the current library as it is.
    if (FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    FileAccessProcessor().newLibrary();
}

void FileDialogProcessor::openLibrary() const
{
    if (FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    // The unsaved-changes question comes before the chooser, so a cancelled chooser after that
    // question changes nothing more.
    const auto chosen = chooseFile("FileOpenLibraryTitle", patternOf(libraryExtension), false);
    if (!chosen.has_value())
        return;
    if (const auto result = FileAccessProcessor().loadLibrary(*chosen); result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::openLibraryFile(const juce::File& file) const
{
    // The file is given, so no chooser opens. Unlike openLibrary, nothing at all happens while a
    // modal dialog is showing.
    if (ui::ModalDialogState::getInstance()->isModalDialogShowing() ||
        FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    if (const auto result = FileAccessProcessor().loadLibrary(file); result != ReadErrorNoError)
        showReadErrorAlert(result);
}

bool FileDialogProcessor::saveLibrary() const
{
    const auto& path = editing::LastSavedFileStatus::getInstance()->getPath();
    // Without a last saved path, as for an untitled library, Save works as Save As.
    if (path.isEmpty())
        return saveLibraryAs();
    return storeLibrary(juce::File(path));
}

bool FileDialogProcessor::saveLibraryAs() const
{
    const auto chosen = chooseFileToSave("FileSaveLibraryTitle", libraryExtension);
    // False when the chooser was cancelled or the write failed; a failed write has already shown
    // its alert.
    return chosen.has_value() && storeLibrary(*chosen);
}

void FileDialogProcessor::loadProgram() const
{
    const auto* selection = data::SelectedProgramStatus::getInstance();
    // Only the first selected program is loaded into. With nothing selected, the command does
    // nothing, not even the chooser.
    if (selection->getNumSelected() == 0)
        return;
    const auto chosen = chooseFile("FileLoadProgramTitle", patternOf(programExtension), false);
    if (!chosen.has_value())
        return;
    if (const auto result = FileAccessProcessor().loadProgram(*chosen, selection->getSelected(0));
        result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::saveProgram() const
{
    const auto* selection = data::SelectedProgramStatus::getInstance();
    if (selection->getNumSelected() == 0)
        return;
    const auto chosen = chooseFileToSave("FileSaveProgramTitle", programExtension);
    if (!chosen.has_value())
        return;
    if (const auto result = FileAccessProcessor().storeProgram(*chosen, selection->getSelected(0));
        result != base::WriteErrorNoError)
        showWriteErrorAlert(result);
}

void FileDialogProcessor::loadTuning() const
{
    const auto selected = SelectedTuning::current();
    // The title and patterns follow the selected tuning kind. The open chooser also accepts two
    // further extensions per kind, and the first pattern sets the remembered folder.
    const auto chosen = chooseFile(
        selected.pick("FileLoadTuneOctTitle", "FileLoadTuneScaleTitle"),
        selected.pick("*.slvrtuno;*.tvndtuno;*.slvrkmtuno", "*.slvrtuns;*.tvndtuns;*.slvrkmtuns"), false);
    if (!chosen.has_value())
        return;
    // A pointer to member function, called on a temporary processor with the selected slot index.
    const auto load =
        selected.pick(&FileAccessProcessor::loadOctaveTuning, &FileAccessProcessor::loadScaleTuning);
    if (const auto result = (FileAccessProcessor().*load)(*chosen, selected.getIndex());
        result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::saveTuning() const
{
    const auto selected = SelectedTuning::current();
    const auto chosen = chooseFileToSave(selected.pick("FileSaveTuneOctTitle", "FileSaveTuneScaleTitle"),
                                         selected.pick(octaveTuningExtension, scaleTuningExtension));
    if (!chosen.has_value())
        return;
    const auto store =
        selected.pick(&FileAccessProcessor::storeOctaveTuning, &FileAccessProcessor::storeScaleTuning);
    // The slot saved is the one selected when the command began, even though the chooser was modal
    // in between.
    if (const auto result = (FileAccessProcessor().*store)(*chosen, selected.getIndex());
        result != base::WriteErrorNoError)
        showWriteErrorAlert(result);
}

void FileDialogProcessor::importScala() const
{
    const auto chosen = chooseFile(
        SelectedTuning::current().pick("FileImportTuneOctTitle", "FileImportTuneScaleTitle"), "*.scl", false);
    if (!chosen.has_value())
        return;
    if (const auto result = ScalaDataImporter().read(*chosen); result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::importScalaMap() const
{
    const auto chosen =
        chooseFile(SelectedTuning::current().pick("FileImportTuneMapOctTitle", "FileImportTuneMapScaleTitle"),
                   "*.kbm", false);
    if (!chosen.has_value())
        return;
    // A failed keyboard map import shows its alert and notifies no one. Only success broadcasts a
    // data change.
    if (const auto result = ScalaImportData::getInstance()->importKeyboardMap(*chosen);
        result != ReadErrorNoError)
    {
        showReadErrorAlert(result);
        return;
    }
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void FileDialogProcessor::exportScala() const
{
    const auto selected = SelectedTuning::current();
    const auto scalaFile = chooseFileToSave(
        selected.pick("FileExportTuneOctScalaTitle", "FileExportTuneScaleScalaTitle"), ".scl");
    if (!scalaFile.has_value())
        return;
    // withLibraryTune gives the lambda the library's octave or scale tuning for the selection, and
    // the tuning's type picks the writer.
    const auto scalaResult = selected.withLibraryTune(
        data::DataCenter::getInstance()->getLibraryData(), [&scalaFile](const auto& tune)
        { return ScalaFileWriterOf<std::decay_t<decltype(tune)>>(&tune).write(*scalaFile); });
    if (scalaResult != base::WriteErrorNoError)
    {
        showWriteErrorAlert(scalaResult);
        return;
    }

    // The map file is asked for only after the .scl file was written. Cancelling here leaves that
    // file in place.
    const auto mapFile =
        chooseFileToSave(selected.pick("FileExportTuneOctMapTitle", "FileExportTuneScaleMapTitle"), ".kbm");
    if (!mapFile.has_value())
        return;
    // Both writeMap functions are called without an object, taking only the target file.
    const auto mapResult =
        selected.pick(&OctaveScalaFileWriter::writeMap, &ScaleScalaFileWriter::writeMap)(*mapFile);
    if (mapResult != base::WriteErrorNoError)
        showWriteErrorAlert(mapResult);
}

void FileDialogProcessor::importPresetFile() const
{
    // A cancelled chooser imports nothing. Errors from importPresetFileAndReload are shown as
    // alerts.
    if (const auto chosen = chooseWithExtension("FileImportPresetTitle", presetExtension))
        importPresetFileAndReload(*chosen);
}

void FileDialogProcessor::importPresetFileAndReload(const juce::File& file)
{
    if (const auto result = FileAccessProcessor().importPresetFile(file); result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::importVoicingEditorFile() const
{
    const auto chosen = chooseWithExtension("FileImportVeTitle", voicingEditorExtension);
    if (!chosen.has_value())
        return;
    if (const auto result = FileAccessProcessor().importVoicingEditorLibrary(*chosen);
        result != ReadErrorNoError)
        showReadErrorAlert(result);
}

void FileDialogProcessor::deleteSelectedPresets() const
{
    auto* files = PresetFileManager::getInstance();
    const auto* strings = base::StringTable::getInstance();
    const auto title = strings->getLocalizedText("MenuOptionDeletePresetFile");
    // A selected position 0 refuses the whole deletion with a message, before any other selected
    // preset is looked at.
    if (files->isPresetSelected(0))
    {
        ui::AlertDialogComponent refusal(ui::AlertDialogComponent::kindOk,
                                         strings->getLocalizedText("PresetDeleteFactoryMessage"));
        ui::ModalDialogLauncher::show(title, refusal);
        return;
    }
    // The presets by the names the window shows them with.
    auto& presets = data::DataCenter::getInstance()->getPresetLibrary();
    juce::StringArray names;
    // Positions start at 1, since 0 was handled above. A name comes from the loaded preset library
    // when it has that position, and otherwise from the manager's data id.
    for (int position = 1; position < files->getNumPresets(); ++position)
        if (files->isPresetSelected(position))
            names.add(position < presets.getNumPresets()
                          ? presets.getPreset(position).getPresetInformation().getName()
                          : files->getDataID(position));
    // With no other preset selected, no question is asked.
    if (names.isEmpty())
        return;
    ui::AlertDialogComponent question(ui::AlertDialogComponent::kindYesNoCancel,
                                      strings->getLocalizedText("PresetDeleteConfirmMessage") + "\n" +
                                          names.joinIntoString("\n"));
    // Only an answer of 1 deletes. If the manager's deletion fails, the list is neither rebuilt
    // nor broadcast.
    if (ui::ModalDialogLauncher::show(title, question) != 1 || !files->deleteSelectedPresets())
        return;
    // Preset listeners are notified after deletion even when rebuilding the list reported an
    // error.
    if (const auto result = FileAccessProcessor().reloadPresets(); result != ReadErrorNoError)
        showReadErrorAlert(result);
    data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
}

} // namespace application
