#include "ui/MainWindowManager.h"

#include "midi/device/MidiDeviceManager.h"

namespace ui
{

MainWindowManager::MainWindowManager()
{
    install(this);
}

MainWindowManager::~MainWindowManager()
{
    uninstall(this);
    deleteMainWindow();
}

void MainWindowManager::createMainWindow()
{
    if (window != nullptr)
        return;
    window = std::make_unique<MainAppWindow>();
    // The look and feel comes before the desktop, where changing it would make a new native window.
    window->setLookAndFeel(&lookAndFeel);
    window->showOnDesktop();
    openPorts();
}

void MainWindowManager::deleteMainWindow()
{
    if (window == nullptr)
        return;
    closePorts();
    window.reset();
}

void MainWindowManager::applyColourScheme()
{
    const juce::MessageManagerLock lock(juce::Thread::getCurrentThread());
    if (!lock.lockWasGained())
        return;
    if (window != nullptr)
    {
        if (auto* content = window->getContentComponent())
            content->repaint();
        if (auto* menuBar = window->getMenuBarComponent())
            menuBar->repaint();
    }
    lookAndFeel.applyColourScheme();
}

void MainWindowManager::openPorts()
{
    midi::MidiDeviceManager::getInstance()->openPorts();
}

void MainWindowManager::closePorts()
{
    // At shut-down the manager may already be gone, and with it the ports.
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->closePorts();
}

} // namespace ui
