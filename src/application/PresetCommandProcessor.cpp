#include "application/PresetCommandProcessor.h"

#include "application/FileAccessProcessor.h"
#include "application/FileDialogProcessor.h"
#include "base/CQJEResource.h"
#include "file/FileErrorCodes.h"
#include "ui/PresetWindowManager.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/dialogs/PresetInformationEditComponent.h"

namespace x58147_application
{

bool PresetCommandProcessor::openPresetWindow()
{
    auto* manager = x58147_ui::PresetWindowManager::getInstance();
    if (auto* window = manager->getPresetWindow())
        window->toFront(true);
    else
        manager->openPresetWindow();
    return true;
}

bool PresetCommandProcessor::makePresetFile()
{
    if (const auto chosen = FileDialogProcessor::chooseFileToSave("FileSavePresetTitle", presetFileExtension))
        makePresetFileAt(*chosen);
    return true;
}

bool PresetCommandProcessor::makePresetFileAt(const juce::File& path)
{
    ui::PresetInformationEditComponent dialog;
    const auto result =
        ui::ModalDialogLauncher::show(CQJEResource::text("PresetInformationEditTitle"), dialog);
    // Closing the dialog without OK took no information, so it cancels like Cancel.
    if (!result.has_value() || *result == 1 || !dialog.isConfirmed())
        return false;
    const auto code = FileAccessProcessor().makePresetFile(path, dialog.getInformation());
    if (code != x58147_file::WriteErrorNoError)
        FileDialogProcessor::showWriteErrorAlert(code);
    return code == x58147_file::WriteErrorNoError;
}

} // namespace x58147_application
