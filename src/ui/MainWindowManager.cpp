#include "ui/MainWindowManager.h"

namespace x58147_ui
{

MainWindowManager::~MainWindowManager()
{
    deleteMainWindow();
}

void MainWindowManager::createMainWindow()
{
    if (window == nullptr)
        window = std::make_unique<MainAppWindow>();
}

void MainWindowManager::deleteMainWindow()
{
    window.reset();
}

} // namespace x58147_ui
