#pragma once

#include "base/Singleton.h"
#include "ui/history/HistoryWindow.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace ui
{

// Owns the one History window, or none.
class HistoryWindowManager : public base::Singleton<HistoryWindowManager>,
                             private juce::AsyncUpdater,
                             public juce::DeletedAtShutdown
{
public:
    ~HistoryWindowManager() override;

    // Brings the window to the front, building it on the recorder's database first
    // unless it exists.
    void openHistoryWindow();
    // The window is deleted on the next turn of the message loop, not from its own close button.
    void closeHistoryWindow() { triggerAsyncUpdate(); }

    HistoryWindow* getHistoryWindow() const { return window.get(); }

private:
    void handleAsyncUpdate() override { window.reset(); }

    std::unique_ptr<HistoryWindow> window;
};

} // namespace ui
