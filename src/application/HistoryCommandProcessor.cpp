#include "application/HistoryCommandProcessor.h"

#include "application/FileDiscardChecker.h"
#include "editing/LibraryEdits.h"
#include "ui/ModalDialogState.h"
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

void HistoryCommandProcessor::openAsLibrary(const data::LibraryData& library)
{
    if (ui::ModalDialogState::getInstance()->isModalDialogShowing() ||
        FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;
    editing::LibraryEdits::replaceLibrary(library, {});
}

} // namespace application
