#include "application/MainWindowFileCommandDialogs.h"

#include "application/FileDialogProcessor.h"
#include "application/FileDiscardChecker.h"

namespace x58147_application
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
    return application::FileDiscardChecker().check();
}

void MainWindowFileCommandDialogs::showReadErrorAlert(int code)
{
    FileDialogProcessor::showReadErrorAlert(code);
}

} // namespace x58147_application
