#include "application/HistoryCommandProcessor.h"

#include "application/FileDiscardChecker.h"
#include "editing/LibraryEdits.h"
#include "ui/ModalDialogState.h"
#include "ui/history/HistoryWindowManager.h"

namespace x58147_application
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

void HistoryCommandProcessor::openAsLibrary(const x58147_data::LibraryData& library)
{
    if (ui::ModalDialogState::getInstance()->isModalDialogShowing() ||
        application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    editing::LibraryEdits::replaceLibrary(library, {});
}

} // namespace x58147_application
