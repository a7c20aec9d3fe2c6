/*
 * Carries out the preset commands. The window command reuses an existing preset window. Making a
 * preset file goes from a save chooser to a modal information dialog, then to a write through
 * FileAccessProcessor, and failed writes are shown through FileDialogProcessor. makePresetFileAt
 * can also be called with a path directly, which skips the chooser.
 */
#include "application/PresetCommandProcessor.h"

#include "application/FileAccessProcessor.h"
#include "application/FileDialogProcessor.h"
#include "base/StringTable.h"
#include "file/FileErrorCodes.h"
#include "ui/PresetWindowManager.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/PresetInformationEditComponent.h"

namespace application
{

bool PresetCommandProcessor::openPresetWindow()
{
    auto* manager = ui::PresetWindowManager::getInstance();
    if (auto* window = manager->getPresetWindow())
        window->toFront(true);
    else
        manager->openPresetWindow();
    return true;
}

bool PresetCommandProcessor::makePresetFile()
{
    // A dismissed chooser gives no value, so nothing is made. The result of makePresetFileAt is
    // dropped because the command reports true either way.
    if (const auto chosen = FileDialogProcessor::chooseFileToSave("FileSavePresetTitle", presetFileExtension))
        makePresetFileAt(*chosen);
    return true;
}

bool PresetCommandProcessor::makePresetFileAt(const juce::File& path)
{
    ui::PresetInformationEditComponent dialog;
    const auto result =
        ui::ModalDialogLauncher::show(base::StringTable::text("PresetInformationEditTitle"), dialog);
    // Closing the dialog without OK took no information, so it cancels like Cancel.
    if (!result.has_value() || *result == 1 || !dialog.isConfirmed())
        return false;
    // The write's code is shown only when it is an error, and the same code decides the return
    // value.
    const auto code = FileAccessProcessor().makePresetFile(path, dialog.getInformation());
    if (code != base::WriteErrorNoError)
        FileDialogProcessor::showWriteErrorAlert(code);
    return code == base::WriteErrorNoError;
}

} // namespace application
