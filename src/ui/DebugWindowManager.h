#pragma once

#include "base/Singleton.h"
#include "ui/DebugWindow.h"

#include <juce_events/juce_events.h>
#include <memory>

namespace ui
{

// Holds the one debug window while it is open.
class DebugWindowManager : public base::Singleton<DebugWindowManager>,
                           public juce::DeletedAtShutdown,
                           private juce::AsyncUpdater
{
public:
    ~DebugWindowManager() override;

    // Opens the window unless it is open already.
    void showWindow();

private:
    // The window is deleted on the next turn of the message loop, not from its own close button.
    void handleAsyncUpdate() override { window.reset(); }

    std::unique_ptr<DebugWindow> window;
};

} // namespace ui
