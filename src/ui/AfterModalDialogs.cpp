/*
 * Keeps work that arrives while a modal dialog shows and runs it in arrival order once none shows,
 * driven both by modal dialog state notifications and by a retry timer.
 */
#include "ui/AfterModalDialogs.h"

namespace ui
{

namespace
{
// Poll period while work waits, for modal windows whose closing sends no state change.
constexpr int retryMilliseconds = 200;
} // namespace

AfterModalDialogs::AfterModalDialogs()
{
    ModalDialogState::getInstance()->addListener(this);
}

AfterModalDialogs::~AfterModalDialogs()
{
    stopTimer();
    // The state may already be gone at shut-down; this avoids creating it just to unregister.
    if (auto* state = ModalDialogState::getInstanceWithoutCreating())
        state->removeListener(this);
}

bool AfterModalDialogs::modalDialogShowing()
{
    return ModalDialogState::getInstance()->isModalDialogShowing() ||
           juce::Component::getCurrentlyModalComponent() != nullptr;
}

void AfterModalDialogs::runWhenClosed(std::function<void()> work)
{
    waiting.push_back(std::move(work));
    // Draining at once makes work added with no dialog showing run before this call returns.
    modalDialogStateChanged();
}

void AfterModalDialogs::modalDialogStateChanged()
{
    // Each piece of work may open dialogs of its own; what follows it waits for them.
    while (!waiting.empty() && !modalDialogShowing())
    {
        auto work = std::move(waiting.front());
        waiting.pop_front();
        work();
    }
    // An already running timer is not restarted, so its period is kept.
    if (waiting.empty())
        stopTimer();
    else if (!isTimerRunning())
        startTimer(retryMilliseconds);
}

} // namespace ui
