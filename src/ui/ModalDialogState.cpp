/*
 * Sets and clears the modal flag, and each change calls triggerAsyncUpdate for the observers. The
 * two scoped classes touch the flag only when they are constructed and destroyed.
 */
#include "ui/ModalDialogState.h"

namespace ui
{

void ModalDialogState::setShowing(bool newValue)
{
    showing = newValue;
    triggerAsyncUpdate();
}

ModalDialogState::ScopedGuard::ScopedGuard()
{
    auto* state = ModalDialogState::getInstance();
    if (!state->isModalDialogShowing())
    {
        owner = true;
        state->setShowing(true);
    }
}

ModalDialogState::ScopedGuard::~ScopedGuard()
{
    // At shut-down the singleton may already be gone. In that case nothing is cleared and no new
    // instance is created.
    if (owner)
        if (auto* state = ModalDialogState::getInstanceWithoutCreating())
            state->setShowing(false);
}

ModalDialogState::ScopedHandOver::ScopedHandOver()
{
    auto* state = ModalDialogState::getInstance();
    wasShowing = state->isModalDialogShowing();
    // Example: a dialog holds the flag and opens a chooser inside a handover. The flag drops to
    // false, the chooser's guard takes it, and this destructor later sets it true again.
    if (wasShowing)
        state->setShowing(false);
}

ModalDialogState::ScopedHandOver::~ScopedHandOver()
{
    if (wasShowing)
        if (auto* state = ModalDialogState::getInstanceWithoutCreating())
            state->setShowing(true);
}

} // namespace ui
