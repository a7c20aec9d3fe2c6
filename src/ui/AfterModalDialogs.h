#pragma once

#include "base/Singleton.h"
#include "ui/ModalDialogState.h"

#include <deque>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{

// Work that arrives while a modal dialog shows (a file handed over by a second
// start, a drop) and must not be lost: it runs, in arrival order, once no
// modal dialog shows any more. A timer looks again while work waits, for
// modal windows that the modal dialog state does not follow (a menu).
class AfterModalDialogs : public base::Singleton<AfterModalDialogs>,
                          public ModalDialogStateObserver,
                          public juce::DeletedAtShutdown,
                          private juce::Timer
{
public:
    AfterModalDialogs();
    ~AfterModalDialogs() override;

    static bool modalDialogShowing();

    // Runs the work now when no modal dialog shows, else keeps it for later.
    void runWhenClosed(std::function<void()> work);

    void modalDialogStateChanged() override;

private:
    void timerCallback() override { modalDialogStateChanged(); }

    std::deque<std::function<void()>> waiting;
};

} // namespace ui
