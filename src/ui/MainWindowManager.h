#pragma once

#include "base/Singleton.h"
#include "midi/device/ColourSchemeHook.h"
#include "ui/DefaultLookAndFeel.h"
#include "ui/MainAppWindow.h"

#include <memory>

namespace ui
{

// Owns the one main window; the MIDI ports are open while it exists. Its
// look-and-feel follows the colour scheme of the connected synthesizer.
class MainWindowManager : public base::Singleton<MainWindowManager>,
                          public juce::DeletedAtShutdown,
                          public midi::ColourSchemeHook
{
public:
    MainWindowManager();
    ~MainWindowManager() override;

    void createMainWindow();
    void deleteMainWindow();
    MainAppWindow* getMainWindow() const { return window.get(); }
    DefaultLookAndFeel& getLookAndFeel() { return lookAndFeel; }

    // Any thread. A worker thread that is asked to stop while it waits for the
    // message thread gives up rather than block the message thread waiting for it.
    void applyColourScheme() override;

private:
    static void openPorts();
    static void closePorts();

    DefaultLookAndFeel lookAndFeel;
    std::unique_ptr<MainAppWindow> window;
};

} // namespace ui
