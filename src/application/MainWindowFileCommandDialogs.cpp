/*
 * Installs itself for its lifetime as the file commands' dialog provider. It forwards the discard
 * question to FileDiscardChecker and read-error alerts to FileDialogProcessor.
 */
#include "application/MainWindowFileCommandDialogs.h"

#include "application/FileDialogProcessor.h"
#include "application/FileDiscardChecker.h"

namespace application
{

MainWindowFileCommandDialogs::MainWindowFileCommandDialogs()
{
    install(this);
}

MainWindowFileCommandDialogs::~MainWindowFileCommandDialogs()
{
    uninstall(this);
}

int MainWindowFileCommandDialogs::checkDiscard()
{
    return FileDiscardChecker().check();
}

void MainWindowFileCommandDialogs::showReadErrorAlert(int code)
{
    FileDialogProcessor::showReadErrorAlert(code);
}

} // namespace application
