#pragma once

#include "data/Singleton.h"
#include "ui/MainAppWindow.h"

#include <memory>

namespace x58147_ui
{

class MainWindowManager : public Singleton<MainWindowManager>, public juce::DeletedAtShutdown
{
public:
    ~MainWindowManager() override;

    void createMainWindow();
    void deleteMainWindow();
    MainAppWindow* getMainWindow() const { return window.get(); }

private:
    std::unique_ptr<MainAppWindow> window;
};

} // namespace x58147_ui
