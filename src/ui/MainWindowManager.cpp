#include "ui/MainWindowManager.h"

#include "midi/device/MidiDeviceManager.h"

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
    midi::MidiDeviceManager::getInstance()->OpenPorts();
}

void MainWindowManager::closePorts()
{
    // At shut-down the manager may already be gone, and with it the ports.
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->ClosePorts();
}

} // namespace x58147_ui
