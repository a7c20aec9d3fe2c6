#include "application/PresetCommandProcessor.h"

#include "application/FileAccessProcessor.h"
#include "base/CQJEResource.h"
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "ui/MainWindowManager.h"
#include "ui/ModalDialogState.h"
#include "ui/PresetWindowManager.h"
#include "ui/dialogs/AlertDialogComponent.h"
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
    juce::File chosen;
    {
        const ui::ModalDialogState::ScopedGuard guard;
        if (!guard.ownsFlag())
            return true;
        juce::FileChooser chooser(CQJEResource::getInstance()->getLocalizedText("FileSavePresetTitle"), {},
                                  juce::String("*") + presetFileExtension, true, false,
                                  x58147_ui::MainWindowManager::getInstance()->getMainWindow());
        if (!chooser.browseForFileToSave(true))
            return true;
        chosen = chooser.getResult();
    }
    makePresetFileAt(file::FileExtensionChecker(presetFileExtension).apply(chosen));
    return true;
}

bool PresetCommandProcessor::makePresetFileAt(const juce::File& path)
{
    ui::PresetInformationEditComponent dialog;
    const auto result = ui::ModalDialogLauncher::show(
        CQJEResource::getInstance()->getLocalizedText("PresetInformationEditTitle"), dialog);
    // Closing the dialog without OK took no information, so it cancels like Cancel.
    if (!result.has_value() || *result == 1 || !dialog.isConfirmed())
        return false;
    const auto code = FileAccessProcessor().makePresetFile(path, dialog.getInformation());
    if (code != x58147_file::WriteErrorNoError)
        showWriteErrorAlert(code);
    return code == x58147_file::WriteErrorNoError;
}

void PresetCommandProcessor::showWriteErrorAlert(int code)
{
    ui::AlertDialogComponent alert(ui::AlertDialogComponent::kindOk, x58147_file::getWriteErrorMessage(code));
    ui::ModalDialogLauncher::show(CQJEResource::getInstance()->getLocalizedText("CommonErrorDialogTitle"),
                                  alert);
}

} // namespace x58147_application
