#include "ui/MainWindowManager.h"

namespace x58147_ui
{

MainWindowManager::~MainWindowManager()
{
    deleteMainWindow();
}

void MainWindowManager::createMainWindow()
{
    if (window != nullptr)
        return;
    window = std::make_unique<MainAppWindow>();
    openPorts();
}

void MainWindowManager::deleteMainWindow()
{
    if (window == nullptr)
        return;
    closePorts();
    window.reset();
}

void MainWindowManager::openPorts()
{
    // The MIDI device manager opens the chosen ports as the window appears.
}

void MainWindowManager::closePorts()
{
    // The MIDI device manager closes the ports before the window goes.
}

} // namespace x58147_ui
