/*
 * Asks a Yes/No/Cancel question only when the library has unsaved edits, and turns the answer into
 * goOn or cancelled. Yes saves through FileDialogProcessor first and counts as goOn only when that
 * save succeeds.
 */
#include "application/FileDiscardChecker.h"

#include "application/FileDialogProcessor.h"
#include "base/StringTable.h"
#include "editing/DataEditStatus.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"

namespace application
{

int FileDiscardChecker::check() const
{
    if (!editing::DataEditStatus::getInstance()->isEdited())
        return goOn;

    const auto* strings = base::StringTable::getInstance();
    ui::AlertDialogComponent question(ui::AlertDialogComponent::kindYesNoCancel,
                                      strings->getLocalizedText("FileDiscardCheckMessage"));
    const auto answer =
        ui::ModalDialogLauncher::show(strings->getLocalizedText("FileDiscardCheckTitle"), question);
    // An empty answer counts as cancelled.
    if (!answer.has_value())
        return cancelled;
    switch (*answer)
    {
    // Answer 1 saves, 2 discards, 0 cancels; any other value returns otherAnswer.
    case 1:
        return FileDialogProcessor().saveLibrary() ? goOn : cancelled;
    case 2:
        return goOn;
    case 0:
        return cancelled;
    default:
        return otherAnswer;
    }
}

} // namespace application
