#pragma once

#include "base/Singleton.h"
#include "ui/MainAppWindow.h"

#include <memory>

namespace x58147_ui
{

// Owns the one main window; the MIDI ports are open while it exists.
class MainWindowManager : public Singleton<MainWindowManager>, public juce::DeletedAtShutdown
{
public:
    ~MainWindowManager() override;

    void createMainWindow();
    void deleteMainWindow();
    MainAppWindow* getMainWindow() const { return window.get(); }

private:
    static void openPorts();
    static void closePorts();

    std::unique_ptr<MainAppWindow> window;
};

} // namespace x58147_ui
