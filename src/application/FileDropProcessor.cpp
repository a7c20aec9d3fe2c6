/*
 * Handles files dropped on the main window. It picks the first droppable file and routes it by
 * extension: a library replaces the current one after the unsaved-changes check, a program loads
 * into the single selected program, a .syx file goes to the SysEx import, and anything else is
 * imported as a preset file. Read failures are shown as alerts.
 */
#include "application/FileDropProcessor.h"

#include "application/FileAccessProcessor.h"
#include "application/FileDialogProcessor.h"
#include "application/FileDiscardChecker.h"
#include "application/SysExFileCommands.h"
#include "data/SelectedProgramStatus.h"
#include "file/FileErrorCodes.h"
#include "ui/AfterModalDialogs.h"

namespace application
{

FileDropProcessor::FileDropProcessor()
{
    install(this);
}

FileDropProcessor::~FileDropProcessor()
{
    uninstall(this);
}

void FileDropProcessor::processDroppedFiles(const juce::StringArray& files)
{
    // While a modal dialog shows, the drop is replayed through FileDropHook::drop once the dialogs
    // close. The list is captured by copy because the lambda runs after this call returns.
    if (ui::AfterModalDialogs::modalDialogShowing())
    {
        ui::AfterModalDialogs::getInstance()->runWhenClosed([files] { ui::FileDropHook::drop(files); });
        return;
    }
    const auto first = std::find_if(files.begin(), files.end(), isDroppableFile);
    if (first == files.end())
        return;

    const juce::File file(*first);
    const auto extension = file.getFileExtension();
    if (extension.equalsIgnoreCase(".slvrlib"))
    {
        if (FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
            return;
        if (const auto result = FileAccessProcessor().loadLibrary(file); result != file::ReadErrorNoError)
            FileDialogProcessor::showReadErrorAlert(result);
    }
    else if (extension.equalsIgnoreCase(".slvrprog"))
    {
        const auto* selection = data::SelectedProgramStatus::getInstance();
        // Exactly one selected program is needed; with none or several, the drop is ignored.
        if (selection->getNumSelected() != 1)
            return;
        if (const auto result = FileAccessProcessor().loadProgram(file, selection->getSelected(0));
            result != file::ReadErrorNoError)
            FileDialogProcessor::showReadErrorAlert(result);
    }
    else if (extension.equalsIgnoreCase(".syx"))
        SysExFileCommands::importFile(file);
    else
    {
        FileDialogProcessor::importPresetFileAndReload(file);
    }
}

} // namespace application
