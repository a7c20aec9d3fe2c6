#pragma once

#include "base/Singleton.h"
#include "ui/PresetWindow.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace ui
{

// Owns the one preset window, or none. Whether it is open is remembered in
// "ShowPresetWindow" for the next start; quitting with it open leaves that as it is.
class PresetWindowManager : public base::Singleton<PresetWindowManager>,
                            public juce::AsyncUpdater,
                            public juce::DeletedAtShutdown
{
public:
    ~PresetWindowManager() override;

    // Builds the window unless it exists, and stores "ShowPresetWindow" true.
    void openPresetWindow();
    // The window is deleted on the next turn of the message loop, not from its own close button.
    void closePresetWindow() { triggerAsyncUpdate(); }

    PresetWindow* getPresetWindow() const { return window.get(); }

    // Deletes the window and stores "ShowPresetWindow" false.
    void handleAsyncUpdate() override;

private:
    std::unique_ptr<PresetWindow> window;
};

} // namespace ui
