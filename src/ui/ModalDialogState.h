#pragma once

#include "base/AsyncNotifyingSingleton.h"

#include <juce_events/juce_events.h>

namespace ui
{

class ModalDialogStateObserver
{
public:
    virtual ~ModalDialogStateObserver() = default;
    virtual void modalDialogStateChanged() = 0;
};

// Set while a modal dialog or file chooser is open; commands, drops and
// command lines do nothing meanwhile.
class ModalDialogState : public base::AsyncNotifyingSingleton<ModalDialogState, ModalDialogStateObserver>
{
public:
    bool isModalDialogShowing() const { return showing; }

    // Marks a modal dialog as showing for its lifetime. A guard entered while the
    // flag is already set does nothing; only the guard that set it clears it.
    class ScopedGuard
    {
    public:
        ScopedGuard();
        ~ScopedGuard();
        ScopedGuard(const ScopedGuard&) = delete;
        ScopedGuard& operator=(const ScopedGuard&) = delete;

        // False when another dialog was already showing, so the caller must refuse.
        bool ownsFlag() const { return owner; }

    private:
        bool owner = false;
    };

    // Lets a dialog that holds the flag open a file chooser or alert of its own:
    // the flag is cleared for this object's lifetime, so the nested dialog's
    // guard can take it, and set again at its end.
    class ScopedHandOver
    {
    public:
        ScopedHandOver();
        ~ScopedHandOver();
        ScopedHandOver(const ScopedHandOver&) = delete;
        ScopedHandOver& operator=(const ScopedHandOver&) = delete;

    private:
        bool wasShowing = false;
    };

private:
    void notify(ModalDialogStateObserver& observer) override { observer.modalDialogStateChanged(); }
    void setShowing(bool newValue);

    bool showing = false;
};

} // namespace ui
