/*
 * Installs itself as the History window's hook for its lifetime and carries out two commands:
 * opening the window, and replacing the library with a history copy after the user's questions.
 */
#include "application/HistoryCommandProcessor.h"

#include "application/FileDiscardChecker.h"
#include "base/StringTable.h"
#include "editing/LibraryEdits.h"
#include "ui/ModalDialogState.h"
#include "ui/dialogs/AlertDialogComponent.h"
#include "ui/dialogs/ModalDialogLauncher.h"
#include "ui/history/HistoryWindowManager.h"

namespace application
{

HistoryCommandProcessor::HistoryCommandProcessor()
{
    install(this);
}

HistoryCommandProcessor::~HistoryCommandProcessor()
{
    uninstall(this);
}

bool HistoryCommandProcessor::openHistoryWindow()
{
    ui::HistoryWindowManager::getInstance()->openHistoryWindow();
    return true;
}

void HistoryCommandProcessor::openAsLibrary(const data::LibraryData& library,
                                            const juce::String& placeholders)
{
    // Returns at once while another modal dialog shows, so no question stacks on it.
    if (ui::ModalDialogState::getInstance()->isModalDialogShowing())
        return;
    // A non-empty placeholder text is asked as OK/Cancel, and only answer 1 goes on.
    if (placeholders.isNotEmpty())
    {
        ui::AlertDialogComponent question(ui::AlertDialogComponent::kindOkCancel, placeholders);
        if (ui::ModalDialogLauncher::show(base::StringTable::text("HistoryOpenAsLibrary"), question) != 1)
            return;
    }
    if (FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    editing::LibraryEdits::replaceLibrary(library, {});
}

} // namespace application
